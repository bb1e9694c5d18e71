// Mirelot: the program. Parses the command line, sets the process up and runs the start scene.
#include "app/AppSession.h"
#include "app/CommandLine.h"
#include "content/scenes/RegisterScenes.h"
#include "engine/core/Loop.h"
#include "engine/scene/SceneManager.h"

#include <cstdio>

int main(int argc, char** argv) {
    auto parsed = app::ParseCommandLine(argc, argv);
    if (!parsed.options) {
        std::fputs(parsed.output.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    const auto& options = *parsed.options;
    app::AppSession session(options);
    if (!session.ok()) return 1;

    int frames = options.frames;
    if (!options.headless) {
        std::puts("Mirelot: the window is not available in this build; running headless.");
        if (frames < 0) frames = 600;
    }

    content::RegisterScenes();
    if (engine::SceneManager::IsRegistered(0))
        engine::SceneManager::LoadScene(0);
    else
        engine::SceneManager::CreateScene("Empty");
    engine::Loop::Run(frames);
    return 0;
}
