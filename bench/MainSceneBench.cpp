// The main scene's cost: one frame of the aquarium running, and the start-up from the splash
// to the first frame of the main scene (every builder, painter-free sprites and the
// synthesized sounds), headless.
#include "content/scenes/MainScene.h"
#include "content/scenes/RegisterScenes.h"
#include "content/scenes/SplashScene.h"
#include "engine/core/Loop.h"
#include "engine/core/ProcessReset.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/Audio/eSoundClips.h"
#include "game/Splash/SplashSceneLoader.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void FreshProcess() {
    engine::ResetProcess();
    engine::PlayerPrefs::UseMemory();
    engine::platform::Platform::UseFakes();
    content::RegisterScenes();
}

bool InMain() {
    auto* active = engine::SceneManager::GetActiveScene();
    return active && active->buildIndex() == content::MainScene::kBuildIndex;
}

// From loading the splash to the first frame with the main scene active; the tap comes
// before the prompt, which counts.
int StartUp() {
    engine::SceneManager::LoadScene(content::SplashScene::kBuildIndex);
    engine::Input::InjectPointerDown(0, {270.f, 120.f});
    int frames = 0;
    while (!InMain() && frames < 600) {
        engine::Loop::Step();
        ++frames;
        if (frames == 2) engine::Input::InjectPointerUp(0, {270.f, 120.f});
    }
    return frames;
}

void MainSceneFrame(benchmark::State& state) {
    FreshProcess();
    engine::SceneManager::LoadScene(content::MainScene::kBuildIndex);
    for (int i = 0; i < 10; ++i) engine::Loop::Step();
    for (auto _ : state) engine::Loop::Step();
    engine::ResetProcess();
}
BENCHMARK(MainSceneFrame);

// The first start-up of a program synthesizes the sounds; later scene loads reuse them.
void ForgetSounds() {
    for (int i = 0; i < game::eSoundClipsCount; ++i) engine::Resources::Unregister("Sounds/" + std::to_string(i));
    engine::Resources::Unregister("Music/0");
}

// Arg 1: as the program's first start, sounds synthesized; arg 0: sounds already made.
void StartUpToFirstMainFrame(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshProcess();
        if (state.range(0) == 1) ForgetSounds();
        state.ResumeTiming();
        frames = StartUp();
    }
    state.counters["frames"] = frames;
    engine::ResetProcess();
}
BENCHMARK(StartUpToFirstMainFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
