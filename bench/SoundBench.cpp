// How long synthesizing the game's sounds takes: all of it happens at start-up.
#include "content/sound/SoundBank.h"

#include <benchmark/benchmark.h>

using content::sound::SoundBank;

static void BM_AllEffects(benchmark::State& state) {
    // The cast relies on the clip values running from 0 to eSoundClipsCount - 1 without gaps. The
    // time reported is for the whole set.
    for (auto _ : state)
        for (int i = 0; i < game::eSoundClipsCount; ++i)
            benchmark::DoNotOptimize(SoundBank::Make(static_cast<game::eSoundClips>(i)));
}
BENCHMARK(BM_AllEffects)->Unit(benchmark::kMillisecond);

static void BM_MainMusic(benchmark::State& state) {
    // Track 0 alone; BM_EveryMusicTrack covers the full range.
    for (auto _ : state) benchmark::DoNotOptimize(SoundBank::MakeMusic(0));
}
BENCHMARK(BM_MainMusic)->Unit(benchmark::kMillisecond);

static void BM_EffectsAndMainMusic(benchmark::State& state) {
    // Does the work of the two benchmarks above in one iteration, so its time should come near
    // their sum.
    for (auto _ : state) {
        for (int i = 0; i < game::eSoundClipsCount; ++i)
            benchmark::DoNotOptimize(SoundBank::Make(static_cast<game::eSoundClips>(i)));
        benchmark::DoNotOptimize(SoundBank::MakeMusic(0));
    }
}
BENCHMARK(BM_EffectsAndMainMusic)->Unit(benchmark::kMillisecond);

static void BM_EveryMusicTrack(benchmark::State& state) {
    // Track 0 is included here, so this total already contains what BM_MainMusic measures.
    for (auto _ : state)
        for (int t = 0; t < SoundBank::kMusicTrackCount; ++t) benchmark::DoNotOptimize(SoundBank::MakeMusic(t));
}
BENCHMARK(BM_EveryMusicTrack)->Unit(benchmark::kMillisecond);
