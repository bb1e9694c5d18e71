// Drawing cost of a whole frame in the window: the demo aquarium (backdrop, sprites, bubbles,
// a text panel in every script, a button) on the software renderer and SDL's dummy driver.
#include "content/scenes/DemoScene.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Loop.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/SimulatedFrameClock.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

void BM_WindowFrameOfTheDemoAquarium(benchmark::State& state) {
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
        return;
    }
    engine::Loop::SetClock(std::make_unique<engine::SimulatedFrameClock>());
    engine::Loop::SetBackend(window.get());
    engine::Scene* scene = engine::SceneManager::CreateScene("Demo");
    engine::SceneManager::SetActiveScene(scene);
    content::DemoScene::Build(*scene);
    for (int i = 0; i < 10; ++i) engine::Loop::Step(); // textures and glyphs cached
    for (auto _ : state) engine::Loop::Step();
    engine::Loop::SetBackend(nullptr);
    engine::ResetProcess();
}
BENCHMARK(BM_WindowFrameOfTheDemoAquarium)->Unit(benchmark::kMillisecond);

} // namespace
