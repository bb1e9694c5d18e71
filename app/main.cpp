// Mirelot: the program. Parses the command line, sets the process up and runs the start scene.
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

#include "content/scenes/RegisterScenes.h"

#include "app/AppSession.h"
#include "app/CommandLine.h"
#include "app/ReplayLaunch.h"
#include "app/WindowMode.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

// Returns 0 after a run, help or version, 1 when the session or window cannot be set up, and 2 for
// bad arguments or a macro that cannot be read.
int main(int argc, char** argv) {
    auto parsed = app::ParseCommandLine(argc, argv);
    if (!parsed.options) {
        std::fputs(parsed.output.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    const auto& options = *parsed.options;
    // Unset, empty and "0" all leave debug output as it is.
    if (const char* debug = std::getenv("MIRELOT_LOG_DEBUG"); debug && *debug && std::string(debug) != "0")
        engine::Log::SetDebugOutput(true);
    std::string macro;
    if (!options.replayFile.empty()) {
        std::string error;
        // Read before the session exists, so a bad path ends the program without opening the
        // preference store.
        auto text = app::ReplayLaunch::ReadMacro(options.replayFile, error);
        if (!text) {
            std::fputs(("Mirelot: " + error + ".\n").c_str(), stderr);
            return 2;
        }
        macro = std::move(*text);
    }
    // Locals are destroyed in reverse order: the replay writes its recording first, then the
    // window closes, and the session saves the preferences and resets the process last.
    app::AppSession session(options);
    if (!session.ok()) return 1;

    // Headless runs never load SDL; the window runs until it is closed.
    std::unique_ptr<app::WindowMode> window;
    if (!options.headless) {
        std::string error;
        window = app::WindowMode::Open(error);
        if (!window) {
            std::fputs(("Mirelot: " + error + " (try --headless).\n").c_str(), stderr);
            return 1;
        }
    }

    content::RegisterScenes();
    // Scenes must be registered before this lookup; without a scene 0 the loop still gets an empty
    // one.
    if (engine::SceneManager::IsRegistered(0))
        engine::SceneManager::LoadScene(0);
    else
        engine::SceneManager::CreateScene("Empty");
    app::ReplayLaunch replays(options, std::move(macro));
    session.Run(options.frames);
    return 0;
}
