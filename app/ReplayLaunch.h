#pragma once
// The replay tools a run asks for on its command line: --replay plays a macro file from the
// first frame (a headless run without --frames ends when the replay does), --record writes the
// run's touches as a macro file at quit.
#include "engine/core/Event.h"

#include "app/CommandLine.h"

#include <optional>
#include <string>

namespace app {

class ReplayLaunch {
public:
    // A macro file larger than this is not a recording.
    static constexpr std::size_t kMaxMacroBytes = 16u << 20;

    // The macro text, or nothing with the reason in `error`.
    static std::optional<std::string> ReadMacro(const std::string& path, std::string& error);

    // Builds the replay system and starts what the options ask for; call once the scenes are
    // registered and the first scene is loading.
    ReplayLaunch(const CommandLineOptions& options, std::string macro);
    ~ReplayLaunch(); // writes the recording
    ReplayLaunch(const ReplayLaunch&) = delete;
    ReplayLaunch& operator=(const ReplayLaunch&) = delete;

    bool active() const { return active_; }

private:
    bool active_ = false;
    std::string recordFile_;
    engine::Subscription reading_;
};

} // namespace app
