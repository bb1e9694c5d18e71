/*
 * Runs the replay cheats by passing each one to a hook if it is set, else to the player or
 * recorder found in the scenes, else to a notice that nothing is running. Downloaded macros take
 * the same path as given ones, because GetMacro ends in ExecuteMacro. Stopping yields a text that
 * must not be empty before it is uploaded. Register makes the cheats known to the cheat system
 * under fixed ids.
 */
#include "framework/ReplayInputsSystem/ReplaySystemCheats.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/platform/Platform.h"

#include "framework/CheatsSystem/CheatSystemUtility.h"
#include "framework/CheatsSystem/CheatsManager.h"
#include "framework/ReplayInputsSystem/ReadReplayInputs.h"
#include "framework/ReplayInputsSystem/WriteReplayInputs.h"
#include "framework/TimeManager/NTimeManager.h"

namespace fw {
namespace {

// Empties all the hooks on a process reset, so functions set in one run do not answer cheats in
// the next.
engine::ProcessResetRegistration resetHooks{"fw::ReplaySystemCheats", [] { ReplaySystemCheats::hooks = {}; }};

} // namespace

namespace {

// The player and the recorder of the loaded scenes stand in for unset hooks.
void NotRunning() {
    engine::platform::Platform::dialogs()->ShowToast(ReplaySystemCheats::kNotRunning,
                                                     engine::platform::ToastLength::Short);
    engine::Log::Warning(ReplaySystemCheats::kNotRunning);
}

} // namespace

// The first target that exists takes the macro and the return ends the search, so a set hook keeps
// the scene's player out of it.
void ReplaySystemCheats::ExecuteMacro(std::string macro) {
    if (hooks.startReadingFile) return hooks.startReadingFile(macro);
    if (auto* player = ReadReplayInputs::Instance()) return player->StartReadingFile(macro);
    NotRunning();
}

void ReplaySystemCheats::DownloadAndExecuteMacro(int idMacro) {
    // Negative ids are refused before a request is made; 0 passes.
    if (idMacro < 0) {
        engine::Log::Error("DownloadAndExecuteMacro - Invalid id: " + std::to_string(idMacro));
        return;
    }
    CheatsManager::DownloadMacro(idMacro, [](const QaMacro& macro) { GetMacro(macro); });
}

void ReplaySystemCheats::GetMacro(const QaMacro& macro) {
    engine::platform::Platform::dialogs()->ShowToast("The Macro " + std::to_string(macro.idMacro) + " is Playing...",
                                                     engine::platform::ToastLength::Long);
    ExecuteMacro(macro.macro);
}

void ReplaySystemCheats::StartRecordingInputs() {
    if (hooks.startRecording) return hooks.startRecording();
    if (auto* recorder = WriteReplayInputs::Instance()) return recorder->StartRecording();
    NotRunning();
}

void ReplaySystemCheats::StopRecordingAndUpload() {
    // Stays nullopt only when a set hook returns that; the recorder branch assigns its text, which
    // may be empty.
    std::optional<std::string> macro;
    if (hooks.stopRecording) {
        macro = hooks.stopRecording();
    } else if (auto* recorder = WriteReplayInputs::Instance()) {
        // The recorder is stopped before its text is taken, so the upload gets the text as it
        // stands after the stop.
        recorder->StopRecording();
        macro = recorder->sb;
    } else {
        return NotRunning();
    }
    // Both forms of "nothing" are caught here: nullopt from a hook and an empty text from either
    // source. The check must come before *macro is read below.
    if (!macro || macro->empty()) {
        engine::Log::Warning("StopRecordingAndUpload: nothing recorded");
        return;
    }
    // Read once, so the time in the recording's name and the time sent with it are the same.
    const engine::DateTime now = NTimeManager::CurrentTime();
    CheatsManager::UploadMacro("Recording " + now.ToString(), "", *macro, now, [](int id) {
        engine::platform::Platform::dialogs()->ShowToast("Macro uploaded: " + std::to_string(id),
                                                         engine::platform::ToastLength::Long);
    });
}

// Without a hook this is the recorder's ordinary stop; what makes it a cancel is that nothing is
// uploaded afterwards.
void ReplaySystemCheats::CancelRecording() {
    if (hooks.cancelRecording) return hooks.cancelRecording();
    if (auto* recorder = WriteReplayInputs::Instance()) return recorder->StopRecording();
    NotRunning();
}

void ReplaySystemCheats::Register() {
    using R = ReplaySystemCheats;
    // Each entry binds a static method to its name and id, and the last braces name its parameters
    // in order, so a changed signature needs its list changed too.
    CheatClassRegistrar<R>("ReplaySystemCheats",
                           {kGuid, "Contains the cheats for any Quenframework based game / CRUD Replay System"})
        .Method<&R::ExecuteMacro>("ExecuteMacro",
                                  {kExecuteMacroGuid, "ExecuteMacro: Execute macro from Text File", true}, {"macro"})
        .Method<&R::DownloadAndExecuteMacro>(
            "DownloadAndExecuteMacro",
            {"CBD7ADBA-6FBA-435E-ABA7-11B40752F233", "DownloadAndExecuteMacro: Execute macro from Text File", true},
            {"idMacro"})
        .Method<&R::StartRecordingInputs>("StartRecordingInputs",
                                          {"00D14622-AEF0-4316-97C3-564EC40B1314",
                                           "StartRecordingInputs: Start Record and Write inputs to Text File", true})
        .Method<&R::StopRecordingAndUpload>(
            "StopRecordingAndUpload", {"D11F0346-152B-4C7E-9C9F-AA34A68C7BB5",
                                       "StopRecordingAndUpload: Stop Recording inputs and Upload to server", true})
        .Method<&R::CancelRecording>(
            "CancelRecording", {"CEFBB076-D615-4917-B9EC-137FA313D6AA", "CancelRecording: Cancel Recording", true});
}

} // namespace fw
