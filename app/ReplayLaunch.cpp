/*
 * Loads a macro file under a size limit, passes its text to the framework's replay cheat, and
 * writes out the recording on destruction. With neither a replay nor a record file the constructor
 * returns before building anything. Otherwise it builds the replay system first, because the
 * writer and the cheat are used right after it.
 */
#include "app/ReplayLaunch.h"

#include "engine/core/Log.h"
#include "engine/core/Loop.h"

#include "framework/CheatsSystem/CheatMethodInvoker.h"
#include "framework/ReplayInputsSystem/ReadReplayInputs.h"
#include "framework/ReplayInputsSystem/ReplaySystemCheats.h"
#include "framework/ReplayInputsSystem/SaveReplayInputs.h"
#include "framework/ReplayInputsSystem/WriteReplayInputs.h"

#include "content/qa/ReplaySystemTemplate.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace app {

std::optional<std::string> ReplayLaunch::ReadMacro(const std::string& path, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "the replay file " + path + " does not exist or is not a file";
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(path, ec);
    // The limit is 16u << 20 = 16,777,216 bytes: a file of exactly that size passes, one byte more
    // is refused.
    if (ec || size > kMaxMacroBytes) {
        error = "the replay file " + path + " is too large to be a macro";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "the replay file " + path + " cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

ReplayLaunch::ReplayLaunch(const CommandLineOptions& options, std::string macro) : recordFile_(options.recordFile) {
    const bool replay = !options.replayFile.empty();
    if (!replay && recordFile_.empty()) return;
    active_ = true;
    content::qa::BuildReplaySystem();
    // Recording starts before the macro is invoked, so with both options given the writer is
    // already running when the replay begins.
    if (!recordFile_.empty())
        if (auto* writer = fw::WriteReplayInputs::Instance()) writer->StartRecordingNow();
    if (!replay) return;
    // A headless replay with no frame count ends the run when the macro ends.
    if (options.headless && options.frames < 0)
        reading_ = fw::ReadReplayInputs::OnReading.Subscribe([](bool reading) {
            // Subscribed ahead of the call below, so an end reported during that call still
            // reaches this handler.
            if (!reading) engine::Loop::RequestQuit();
        });
    // Through the framework's cheat, as a macro run from the QA tools is.
    const fw::CheatInvokeResult call =
        fw::CheatMethodInvoker::Invoke({fw::ReplaySystemCheats::kGuid,
                                        fw::ReplaySystemCheats::kExecuteMacroGuid,
                                        {{std::string(fw::cheat_types::kString), std::move(macro)}}});
    if (!call.invoked) engine::Log::Error("The replay did not start: " + call.message);
}

ReplayLaunch::~ReplayLaunch() {
    // Dropped before the early return, so no reading event can ask for a quit from here on.
    reading_ = {};
    if (recordFile_.empty()) return;
    auto* store = fw::SaveReplayInputs::Instance();
    const std::string text = store ? store->GetReplayAsString() : std::string();
    // Written aside and renamed, so a crash never leaves half a macro.
    const std::string temporary = recordFile_ + ".tmp";
    {
        // The inner block closes the stream before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing here makes a failed write show up while an earlier recording under the final
        // name is still untouched.
        if (!out.flush()) {
            engine::Log::Error("Cannot write the recording to " + temporary);
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, recordFile_, ec);
    if (ec) engine::Log::Error("Cannot write the recording to " + recordFile_ + ": " + ec.message());
}

} // namespace app
