// A frame of the main scene with the cheat menu open on a long list: the methods page filtered
// to a few hundred method rows, and the class list for comparison. The list places its rows
// when they change, so an idle frame should cost about the same however long the list is.
#include "engine/core/Loop.h"
#include "engine/core/ProcessReset.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

#include "framework/CheatsSystem/CheatSystemUtility.h"
#include "framework/CheatsSystem/CheatsManager.h"
#include "framework/CheatsSystem/Menu/GodModeMethodsCheatsUISection.h"

#include "content/scenes/MainScene.h"
#include "content/scenes/RegisterScenes.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

namespace {

class BenchCheats : public fw::CheatDefinition {
public:
    static void Noop(int) {}
};

void RegisterManyCheats(int count) {
    fw::CheatClassRegistrar<BenchCheats> registrar("BenchCheats", {"B3DC0000-0000-4000-8000-000000000000", "Bench"});
    for (int i = 0; i < count; ++i) {
        char guid[40];
        std::snprintf(guid, sizeof guid, "B3DC0000-0000-4000-8000-%012d", i + 1);
        registrar.Method<&BenchCheats::Noop>("Noop" + std::to_string(i), {guid, "Does nothing"}, {"value"});
    }
}

bool InMain() {
    auto* active = engine::SceneManager::GetActiveScene();
    return active && active->buildIndex() == content::MainScene::kBuildIndex;
}

// The main scene with the cheat menu open, its methods page showing `filter`'s rows.
fw::GodModeMethodsCheatsUISection* OpenMenu(const std::string& filter) {
    engine::ResetProcess();
    static const bool registered = (RegisterManyCheats(300), true);
    (void)registered;
    // From the framework's start-up, which makes the popup stack the menu opens in.
    engine::PlayerPrefs::UseMemory();
    engine::platform::Platform::UseFakes();
    content::RegisterScenes();
    engine::PlayerPrefs::SetString("FIRST_TUTORIAL_", "DONE");
    engine::PlayerPrefs::SetInt("TutorialFinished", 1);
    engine::PlayerPrefs::SetInt("PlayerAge", 30);
    engine::PlayerPrefs::SetInt("HasShownGDPR", 1);
    engine::SceneManager::LoadScene(0);
    for (int i = 0; i < 600 && !InMain(); ++i) engine::Loop::Step();
    for (int i = 0; i < 60; ++i) engine::Loop::Step();
    fw::CheatsManager::ShowCheatsMenu();
    for (int i = 0; i < 60; ++i) engine::Loop::Step();
    auto* page = engine::FindObjectOfType<fw::GodModeMethodsCheatsUISection>();
    if (page && !filter.empty()) page->filterText->SetText(filter);
    for (int i = 0; i < 10; ++i) engine::Loop::Step();
    return page;
}

void CheatsMenuFrame(benchmark::State& state, const std::string& filter) {
    auto* page = OpenMenu(filter);
    if (page == nullptr) {
        state.SkipWithError("the cheat menu did not open");
        return;
    }
    for (auto _ : state) engine::Loop::Step();
    state.counters["rows"] = static_cast<double>(page->methodsContent->childCount());
    engine::ResetProcess();
}

void CheatsMenuFrameClassList(benchmark::State& state) { CheatsMenuFrame(state, ""); }
void CheatsMenuFrameThreeHundredMethods(benchmark::State& state) { CheatsMenuFrame(state, "Noop"); }
BENCHMARK(CheatsMenuFrameClassList);
BENCHMARK(CheatsMenuFrameThreeHundredMethods);

// One tap's raycast over the open menu's long list (as every frame a finger is held down).
void CheatsMenuRaycastOverThreeHundredMethods(benchmark::State& state) {
    auto* page = OpenMenu("Noop");
    auto* system = engine::EventSystem::current();
    if (page == nullptr || system == nullptr) {
        state.SkipWithError("the cheat menu did not open");
        return;
    }
    std::size_t hits = 0;
    for (auto _ : state) hits += system->RaycastAll({270.f, 480.f}).size();
    state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    engine::ResetProcess();
}
BENCHMARK(CheatsMenuRaycastOverThreeHundredMethods);

} // namespace
