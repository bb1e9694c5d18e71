// The cost of one frame with many idle behaviours, and with many waiting routines.
#include "engine/core/Loop.h"
#include "engine/core/ProcessReset.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>

namespace {

// The update does next to nothing, so the frame time is mostly the loop's cost of calling it.
struct Idle : engine::MonoBehaviour {
    int ticks = 0;
    void Update() override { ++ticks; }
};

// Exists only to own the routines.
struct Waiter : engine::MonoBehaviour {};

engine::Routine WaitForever() {
    // A billion seconds is over 31 years, so no wait runs out while the benchmark is timing.
    for (;;) co_await engine::WaitForSeconds(1e9f);
}

void FrameWithIdleBehaviours(benchmark::State& state) {
    engine::ResetProcess();
    engine::SceneManager::CreateScene("Bench");
    for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("Idle")->AddComponent<Idle>();
    // One untimed frame first, so the new behaviours' first frame is not measured.
    engine::Loop::Step();
    for (auto _ : state) engine::Loop::Step();
    engine::ResetProcess();
}
BENCHMARK(FrameWithIdleBehaviours)->Arg(1000);

// All the routines belong to one object, so their number grows without adding behaviours to the
// frame.
void FrameWithWaitingRoutines(benchmark::State& state) {
    engine::ResetProcess();
    engine::SceneManager::CreateScene("Bench");
    auto* owner = engine::GameObject::Create("Waiter")->AddComponent<Waiter>();
    for (int i = 0; i < state.range(0); ++i) owner->StartCoroutine(WaitForever());
    engine::Loop::Step();
    for (auto _ : state) engine::Loop::Step();
    engine::ResetProcess();
}
BENCHMARK(FrameWithWaitingRoutines)->Arg(100);

} // namespace
