// The main scene's cost: one frame of the aquarium running, and the start-up from the splash
// to the first frame of the main scene (the framework's start screens, every builder,
// painter-free sprites and the synthesized sounds), headless, for a first and a later start.
#include "engine/core/Loop.h"
#include "engine/core/ProcessReset.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"

#include "framework/SplashScreen/AgeGateNumpad.h"
#include "framework/SplashScreen/GDPRPopUp.h"
#include "framework/SplashScreen/SplashScreenController.h"

#include "game/Audio/eSoundClips.h"
#include "game/Tutorial/TutorialManager.h"

#include "content/scenes/MainScene.h"
#include "content/scenes/RegisterScenes.h"
#include "content/scenes/SplashScene.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

namespace {

void FreshProcess() {
    engine::ResetProcess();
    engine::PlayerPrefs::UseMemory();
    engine::platform::Platform::UseFakes();
    content::RegisterScenes();
}

// The main scene runs and the splash is gone.
bool InMain() {
    auto* active = engine::SceneManager::GetActiveScene();
    return active && active->buildIndex() == content::MainScene::kBuildIndex &&
           engine::FindObjectOfType<fw::SplashScreenController>() == nullptr;
}

void Press(engine::GameObject* root, const char* path) {
    engine::Transform* t = root->transform()->Find(path);
    if (auto* button = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr) button->Press();
}

// A new player answers the privacy notice and the age gate as soon as they show.
void AnswerStartScreens() {
    if (auto* notice = engine::FindObjectOfType<fw::GDPRPopUp>(); notice && notice->IsGDPROn())
        Press(notice->GDPRChildPortrait->activeSelf() ? notice->GDPRChildPortrait.Get()
                                                      : notice->GDPRChildLandscape.Get(),
              "Card/AcceptButton");
    if (auto* gate = engine::FindObjectOfType<fw::AgeGateNumpad>())
        for (const char* key : {"Card/Key3", "Card/Key0", "Card/OkButton"}) Press(gate->gameObject(), key);
}

constexpr int kFrameCap = 3000;

// Frames from loading the splash to the first frame of the main scene; kFrameCap when it never
// got there. `longest` gets the longest frame in milliseconds (the scene load counts as one).
int StartUp(double& longest) {
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    auto t0 = Clock::now();
    engine::SceneManager::LoadScene(0);
    longest = ms(Clock::now() - t0);
    int frames = 0;
    while (!InMain() && frames < kFrameCap) {
        t0 = Clock::now();
        AnswerStartScreens();
        engine::Loop::Step();
        longest = std::max(longest, ms(Clock::now() - t0));
        ++frames;
    }
    return frames;
}

// A player who has been here before: notice seen, age given, first tutorial done.
void ReturningPlayer() {
    engine::PlayerPrefs::SetInt(game::TutorialManager::playerAgeKey, 30);
    engine::PlayerPrefs::SetInt(game::TutorialManager::shownNoticeKey, 1);
    engine::PlayerPrefs::SetString(game::TutorialManager::firstTutorialKey, "DONE");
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

// Arg 1: the program's first start on a fresh install (sounds synthesized, the privacy notice
// and the age gate answered, the first tutorial set up); arg 0: a later start (sounds already
// made, straight to the aquarium).
void StartUpToFirstMainFrame(benchmark::State& state) {
    const bool first = state.range(0) == 1;
    int frames = 0;
    double longest = 0, worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshProcess();
        if (first)
            ForgetSounds();
        else
            ReturningPlayer();
        state.ResumeTiming();
        frames = StartUp(longest);
        worst = std::max(worst, longest);
        if (frames >= kFrameCap) {
            state.SkipWithError("the main scene was never reached");
            break;
        }
    }
    state.counters["frames"] = frames;
    state.counters["longestFrameMs"] = worst;
    engine::ResetProcess();
}
BENCHMARK(StartUpToFirstMainFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
