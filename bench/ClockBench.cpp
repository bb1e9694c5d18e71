// The framework clock's per-frame queue step (idle and busy) and a read of its current time.
#include "engine/core/ProcessReset.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"

#include "framework/TimeManager/NTimeManager.h"

#include <benchmark/benchmark.h>

namespace {

// The baseline for the busy case below: nothing is queued, so only the step's own overhead is
// timed.
void QueueStepWithNothingQueued(benchmark::State& state) {
    engine::ResetProcess();
    for (auto _ : state) fw::NTimeManager::RunQueued();
    engine::ResetProcess();
}
BENCHMARK(QueueStepWithNothingQueued);

// Times queueing and running together: with Arg(16), each iteration adds 16 callbacks and then
// steps the queue once.
void QueueStepWithCallbacks(benchmark::State& state) {
    engine::ResetProcess();
    int ran = 0;
    for (auto _ : state) {
        // The callbacks hold `ran` by reference, so they must run before this function returns.
        for (int i = 0; i < state.range(0); ++i) fw::NTimeManager::ExecuteInUpdate([&] { ++ran; });
        fw::NTimeManager::RunQueued();
    }
    benchmark::DoNotOptimize(ran);
    engine::ResetProcess();
}
BENCHMARK(QueueStepWithCallbacks)->Arg(16);

// The two stored times lie 214 days apart. They are set after the switch to the in-memory store,
// so the player's own preferences are not written.
void CurrentTimeWithSnapshot(benchmark::State& state) {
    engine::ResetProcess();
    engine::PlayerPrefs::UseMemory();
    engine::platform::Platform::UseFakes();
    engine::PlayerPrefs::SetString("SnapShotDateTime", "2023-06-01 12:00:00.0000000");
    engine::PlayerPrefs::SetString("SnapShotRealTime", "2024-01-01 12:00:00.0000000");
    for (auto _ : state) benchmark::DoNotOptimize(fw::NTimeManager::CurrentTime());
    engine::ResetProcess();
}
BENCHMARK(CurrentTimeWithSnapshot);

} // namespace
