// The cheat menu's snapshot list with hundreds of rows: building it anew (what a filter change
// or a new snapshot costs), and a frame with the list on show and nothing changed, which lays
// no row out again.
#include "engine/core/Loop.h"
#include "engine/core/ProcessReset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/RectTransform.h"

#include "framework/CheatsSystem/CheatsManager.h"
#include "framework/CheatsSystem/Menu/CheatsListLayout.h"
#include "framework/CheatsSystem/Menu/SnapshotCheatsUISection.h"

#include "content/qa/CheatsPages.h"
#include "content/scenes/SceneKit.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Fills a fresh snapshot store with made-up entries, builds the page under a new canvas and
// returns it enabled. Callers reset the process first, and the page is theirs to use only until
// the next reset.
fw::SnapshotCheatsUISection* ShowSnapshotPage(int snapshots) {
    engine::SceneManager::CreateScene("Bench");
    // The store is filled before the page is built and enabled, so the entries are there when it
    // first looks.
    fw::CheatsManager::SHDB = std::make_unique<fw::SnapShotDB>();
    for (int i = 0; i < snapshots; ++i) {
        fw::SnapShot s;
        s.file = "Snapshot_" + std::to_string(i);
        s.name = "Snapshot-0-" + std::to_string(i);
        // Cycles through the values 0 to 4, so 300 snapshots give 60 of each.
        s.type = static_cast<fw::TypeSH>(i % 5);
        // Ticks run at 10,000,000 a second, so each entry is one second later than the one before:
        // entry 90 is stamped 00:01:30.
        s.timestamp = engine::DateTime(2026, 1, 1).Ticks() + i * 10'000'000LL;
        fw::CheatsManager::SHDB->snapShot.push_back(s);
    }
    engine::GameObject* canvas = content::kit::RootCanvas("Bench", 10);
    engine::GameObject* pages = engine::CreateUIObject("Pages", canvas->transform());
    engine::GameObject* go = content::qa::BuildSnapshotPage(pages);
    auto* page = go->GetComponent<fw::SnapshotCheatsUISection>();
    page->Enable();
    // These frames run before the caller starts timing, which keeps the page's first frames out of
    // the measurement.
    engine::Loop::Step();
    engine::Loop::Step();
    return page;
}

// Times the rebuild together with the frame after it, so clearing the old rows counts towards the
// cost and they do not pile up between iterations.
void SnapshotListBuilt(benchmark::State& state) {
    engine::ResetProcess();
    fw::SnapshotCheatsUISection* page = ShowSnapshotPage(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        page->AddAllSnapshots();
        engine::Loop::Step(); // the old rows go
    }
    engine::ResetProcess();
}
BENCHMARK(SnapshotListBuilt)->Arg(300)->Unit(benchmark::kMillisecond);

void FrameWithSnapshotListUnchanged(benchmark::State& state) {
    engine::ResetProcess();
    fw::SnapshotCheatsUISection* page = ShowSnapshotPage(static_cast<int>(state.range(0)));
    auto* list = page->snapshotsContent->gameObject()->GetComponent<fw::CheatsListLayout>();
    // Taken after the set-up frames, so the counter shows only layouts made in the timed loop: 2
    // before and 2 after gives 0.
    const int before = list->layoutCount();
    for (auto _ : state) engine::Loop::Step();
    state.counters["layouts"] = list->layoutCount() - before; // stays 0
    engine::ResetProcess();
}
BENCHMARK(FrameWithSnapshotListUnchanged)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace
