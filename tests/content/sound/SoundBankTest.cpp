/*
 * Renders clips and music tracks through SoundBank and checks the raw samples, so nothing has to
 * be played or heard. Rules that hold for the whole list, such as format, length, loudness and a
 * quiet end, are checked by looping over the clip and track counts, which takes in new entries
 * without a change here. Determinism is tested by making the same sound twice and comparing every
 * sample. Pitch is judged by counting zero crossings.
 */
#include "content/sound/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using content::sound::SoundBank;
using game::eSoundClips;

namespace {
// Root mean square, a measure of loudness over the whole clip rather than at its peak: a steady
// 0.5 gives 0.5, a single spike in silence gives almost 0. The sum is a double so that long tracks
// do not lose small squares to rounding, and an empty buffer gives 0 instead of dividing by zero.
float Rms(const std::vector<float>& s) {
    double sum = 0.0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0.f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}
} // namespace

TEST(SoundBankTest, EveryClipIsAShortAudibleCleanMonoSound) {
    for (int i = 0; i < game::eSoundClipsCount; ++i) {
        SCOPED_TRACE(i);
        engine::SampleBuffer b = SoundBank::Make(static_cast<eSoundClips>(i));
        EXPECT_EQ(b.sampleRate, 44100);
        EXPECT_EQ(b.channels, 1);
        // Must be fatal: back() further down is undefined on an empty vector.
        ASSERT_FALSE(b.samples.empty());
        EXPECT_LT(b.LengthSeconds(), 4.f);
        EXPECT_GT(b.LengthSeconds(), 0.02f);
        for (float v : b.samples) {
            ASSERT_TRUE(std::isfinite(v));
            ASSERT_LE(std::abs(v), 1.f);
        }
        EXPECT_GT(Rms(b.samples), 0.02f);
        // Ends quietly, so stopping at the clip's length never clicks.
        EXPECT_LT(std::abs(b.samples.back()), 0.01f);
    }
}

TEST(SoundBankTest, ClipsAreDeterministicAndDistinct) {
    for (eSoundClips c : {eSoundClips::burbuja1, eSoundClips::regadera, eSoundClips::shuffleGasha, eSoundClips::no3})
        EXPECT_EQ(SoundBank::Make(c).samples, SoundBank::Make(c).samples) << static_cast<int>(c);
    // Neighbours in the list are different sounds, not one clip under several names.
    for (int i = 1; i < game::eSoundClipsCount; ++i)
        EXPECT_NE(SoundBank::Make(static_cast<eSoundClips>(i - 1)).samples,
                  SoundBank::Make(static_cast<eSoundClips>(i)).samples)
            << i;
}

TEST(SoundBankTest, EvolutionTapsClimbInPitch) {
    // Count zero crossings of the first 50 ms: a higher note crosses more often.
    auto crossings = [](eSoundClips c) {
        auto s = SoundBank::Make(c).samples;
        int n = 0;
        // 2205 samples are 50 ms at 44100 Hz, so a plain 440 Hz tone would count about 44. The min
        // keeps a shorter clip in bounds, and zero counts as positive, so silence adds no
        // crossings.
        for (std::size_t i = 1; i < std::min<std::size_t>(s.size(), 2205); ++i) n += (s[i - 1] < 0.f) != (s[i] < 0.f);
        return n;
    };
    EXPECT_LT(crossings(eSoundClips::evoStepTap1), crossings(eSoundClips::evoStepTap5));
    EXPECT_LT(crossings(eSoundClips::evoStepTap5), crossings(eSoundClips::evoStepTap9));
}

TEST(SoundBankTest, MusicIsALongSeamlessDeterministicLoop) {
    for (int track = 0; track < SoundBank::kMusicTrackCount; ++track) {
        SCOPED_TRACE(track);
        engine::SampleBuffer m = SoundBank::MakeMusic(track);
        ASSERT_GE(m.LengthSeconds(), 20.f);
        // Starts again for each track, so the loop seam is measured against that track's own
        // largest step.
        float maxStep = 0.f;
        for (std::size_t i = 1; i < m.samples.size(); ++i) {
            ASSERT_TRUE(std::isfinite(m.samples[i]));
            ASSERT_LE(std::abs(m.samples[i]), 1.f);
            maxStep = std::max(maxStep, std::abs(m.samples[i] - m.samples[i - 1]));
        }
        EXPECT_GT(Rms(m.samples), 0.03f);
        // The jump from the last sample back to the first is no bigger than the music's own steps.
        EXPECT_LE(std::abs(m.samples.back() - m.samples.front()), maxStep);
    }
    EXPECT_EQ(SoundBank::MakeMusic(0).samples, SoundBank::MakeMusic(0).samples);
    EXPECT_NE(SoundBank::MakeMusic(0).samples, SoundBank::MakeMusic(3).samples);
    // Index 99 is expected to give track 0's samples.
    EXPECT_EQ(SoundBank::MakeMusic(99).samples, SoundBank::MakeMusic(0).samples);
}
