// Drawing cost of a whole frame of the main scene after the first tutorial, in the window on
// the software renderer at 540 x 960 (SDL's dummy video driver).
#include "content/scenes/MainScene.h"
#include "content/scenes/RegisterScenes.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Loop.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/SimulatedFrameClock.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

void WindowFrameOfTheMainScene(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::ResetProcess();
    engine::PlayerPrefs::UseMemory();
    engine::platform::Platform::UseFakes();
    engine::SdlWindow::Options options;
    options.hidden = true;
    options.software = true;
    options.vsync = false;
    auto window = engine::SdlWindow::Open(options);
    if (!window) {
        state.SkipWithError("no SDL window");
        return;
    }
    engine::Loop::SetClock(std::make_unique<engine::SimulatedFrameClock>());
    engine::Loop::SetBackend(window.get());
    content::RegisterScenes();
    engine::PlayerPrefs::SetString("FIRST_TUTORIAL_", "DONE");
    engine::PlayerPrefs::SetInt("TutorialFinished", 1);
    engine::SceneManager::LoadScene(content::MainScene::kBuildIndex);
    for (int i = 0; i < 30; ++i) engine::Loop::Step(); // textures and glyphs cached
    for (auto _ : state) engine::Loop::Step();
    engine::Loop::SetBackend(nullptr);
    engine::ResetProcess();
}
BENCHMARK(WindowFrameOfTheMainScene)->Unit(benchmark::kMillisecond);

} // namespace
