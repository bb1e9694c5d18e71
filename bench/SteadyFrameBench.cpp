// A steady frame of the main scene after the first tutorial, headless: its time and the heap
// allocations it makes (counted on the main thread by replacing the global operator new).
#include "engine/core/Loop.h"
#include "engine/core/ProcessReset.h"

#include "MainSceneAfterTutorial.h"

#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

thread_local bool counting = false;
thread_local std::int64_t allocations = 0;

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

void MainSceneAfterTheTutorial() {
    engine::ResetProcess();
    bench::LoadMainSceneAfterTheTutorial();
    for (int i = 0; i < 120; ++i) engine::Loop::Step();
}

void SteadyMainSceneFrame(benchmark::State& state) {
    MainSceneAfterTheTutorial();
    for (auto _ : state) engine::Loop::Step();
    engine::ResetProcess();
}
BENCHMARK(SteadyMainSceneFrame);

void AllocationsInASteadyMainSceneFrame(benchmark::State& state) {
    MainSceneAfterTheTutorial();
    std::int64_t frames = 0;
    allocations = 0;
    for (auto _ : state) {
        counting = true;
        engine::Loop::Step();
        counting = false;
        ++frames;
    }
    state.counters["allocs"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    engine::ResetProcess();
}
BENCHMARK(AllocationsInASteadyMainSceneFrame);

} // namespace
