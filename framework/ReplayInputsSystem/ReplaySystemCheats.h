#pragma once
// The replay cheats: run a macro (given or downloaded), start, stop-and-upload or cancel the
// recording. They drive the macro player and the recorder of the loaded scenes (or `hooks`, when
// set); without them each cheat says that the replay system is not running.
#include "framework/CheatsSystem/CheatDefinition.h"
#include "framework/CheatsSystem/QaServiceReplies.h"

#include <functional>
#include <optional>
#include <string>

namespace fw {

class ReplaySystemCheats : public CheatDefinition {
public:
    static constexpr const char* kGuid = "EF1E027B-DC41-47D2-9BFA-88DC03D79D99";
    static constexpr const char* kExecuteMacroGuid = "6DFD97FE-C2CF-4DFB-9D6D-D72707B4BE42";
    static constexpr const char* kNotRunning = "The replay system is not running";

    struct Hooks {
        // Each replaces the player's or the recorder's own step. The macro player starts a text.
        std::function<void(const std::string& macro)> startReadingFile;
        std::function<void()> startRecording;
        // The recorder stops; the recorded macro, or nullopt when nothing was recorded.
        std::function<std::optional<std::string>()> stopRecording;
        std::function<void()> cancelRecording;
    };
    static inline Hooks hooks;

    static void ExecuteMacro(std::string macro);
    static void DownloadAndExecuteMacro(int idMacro);
    static void StartRecordingInputs();
    static void StopRecordingAndUpload();
    static void CancelRecording();

    // Plays a downloaded macro (not a cheat).
    static void GetMacro(const QaMacro& macro);

    static void Register();
};

} // namespace fw
