// A steady frame of the main scene after the first tutorial, headless: its time and the heap
// allocations it makes (counted on the main thread by replacing the global operator new). A
// steady frame must allocate nothing: the allocation run fails (an error, and the program's
// exit status) when more than one frame in a hundred allocates. The odd frame may: a
// crustacean arriving every half minute or so sets objects up and saves the date.
#include "engine/core/Loop.h"
#include "engine/core/ProcessReset.h"

#include "MainSceneAfterTutorial.h"

#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

thread_local bool counting = false;
thread_local std::int64_t allocations = 0;
bool steadyFramesAllocated = false;

void* Allocate(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    if (counting) ++allocations;
    std::size_t a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

// Past the start-up's one-off work: the first frames, the notification permission's request,
// the gem dog's first check 3 s in.
void MainSceneAfterTheTutorial() {
    engine::ResetProcess();
    bench::LoadMainSceneAfterTheTutorial();
    for (int i = 0; i < 300; ++i) engine::Loop::Step();
}

void SteadyMainSceneFrame(benchmark::State& state) {
    MainSceneAfterTheTutorial();
    for (auto _ : state) engine::Loop::Step();
    engine::ResetProcess();
}
BENCHMARK(SteadyMainSceneFrame);

void AllocationsInASteadyMainSceneFrame(benchmark::State& state) {
    MainSceneAfterTheTutorial();
    std::int64_t frames = 0, allocatingFrames = 0;
    allocations = 0;
    for (auto _ : state) {
        const std::int64_t before = allocations;
        counting = true;
        engine::Loop::Step();
        counting = false;
        ++frames;
        if (allocations != before) ++allocatingFrames;
    }
    engine::ResetProcess();
    state.counters["allocs"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
    if (allocatingFrames * 100 > frames) {
        char why[160];
        std::snprintf(why, sizeof why, "steady frames allocate: %lld of %lld frames, %lld allocations",
                      static_cast<long long>(allocatingFrames), static_cast<long long>(frames),
                      static_cast<long long>(allocations));
        std::fprintf(stderr, "AllocationsInASteadyMainSceneFrame: %s\n", why);
        steadyFramesAllocated = true;
        state.SkipWithError(why);
    }
}
BENCHMARK(AllocationsInASteadyMainSceneFrame);

} // namespace

// benchmark_main's, with an exit status that fails CI when a steady frame allocates.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return steadyFramesAllocated ? 1 : 0;
}
