// Drawing cost of a whole frame in the window on the software renderer and SDL's dummy driver,
// at 540 x 960: the demo aquarium (backdrop, sprites, bubbles, a text panel in every script, a
// button), the main scene after the first tutorial, and the aquarium with a pet swimming, drawn
// over the last frame where it changed (as the window does) or whole every frame.
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Loop.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/SimulatedFrameClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

#include "game/Gacha/GashaponManager.h"
#include "game/Pet/AxolotlEvolution.h"

#include "content/scenes/DemoScene.h"

#include "MainSceneAfterTutorial.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

// A fresh process drawing into a hidden software window; null (and the benchmark skipped)
// when SDL has no window to give.
std::unique_ptr<engine::SdlWindow> OpenWindow(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::ResetProcess();
    engine::SdlWindow::Options options;
    options.hidden = true;
    options.software = true;
    options.vsync = false;
    auto window = engine::SdlWindow::Open(options);
    if (!window) {
        state.SkipWithError("no SDL window");
        return nullptr;
    }
    engine::Loop::SetClock(std::make_unique<engine::SimulatedFrameClock>());
    engine::Loop::SetBackend(window.get());
    return window;
}

void DrawFrames(benchmark::State& state, int warmUpFrames) {
    for (int i = 0; i < warmUpFrames; ++i) engine::Loop::Step(); // textures and glyphs cached
    for (auto _ : state) engine::Loop::Step();
    engine::Loop::SetBackend(nullptr);
    engine::ResetProcess();
}

void BM_WindowFrameOfTheDemoAquarium(benchmark::State& state) {
    auto window = OpenWindow(state);
    if (!window) return;
    engine::Scene* scene = engine::SceneManager::CreateScene("Demo");
    engine::SceneManager::SetActiveScene(scene);
    content::DemoScene::Build(*scene);
    DrawFrames(state, 10);
}
BENCHMARK(BM_WindowFrameOfTheDemoAquarium)->Unit(benchmark::kMillisecond);

void WindowFrameOfTheMainScene(benchmark::State& state) {
    auto window = OpenWindow(state);
    if (!window) return;
    bench::LoadMainSceneAfterTheTutorial();
    DrawFrames(state, 30);
}
BENCHMARK(WindowFrameOfTheMainScene)->Unit(benchmark::kMillisecond);

// Arg 0: drawn where it changed; arg 1: drawn whole.
void WindowFrameOfTheAquariumWithAPet(benchmark::State& state) {
    auto window = OpenWindow(state);
    if (!window) return;
    bench::LoadMainSceneAfterTheTutorial();
    game::AxolotlEvolution::SetAxolotlIdentifier(7);
    game::AxolotlEvolution::SetAge(static_cast<int>(game::eAxolotlAge::CHILD));
    engine::PlayerPrefs::SetInt(game::GashaponManager::getNewEggKey, 1);
    for (int i = 0; i < 60; ++i) engine::Loop::Step();
    const bool whole = state.range(0) == 1;
    for (auto _ : state) {
        if (whole) window->ForgetFrame();
        engine::Loop::Step();
    }
    engine::Loop::SetBackend(nullptr);
    engine::ResetProcess();
}
BENCHMARK(WindowFrameOfTheAquariumWithAPet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
