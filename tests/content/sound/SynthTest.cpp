/*
 * Checks the synth's building blocks by measuring the signals they return. Render and Noise create
 * a signal, while the static effects change the one they are given in place and may lengthen it.
 * Pitch is read from zero crossings and loudness from the peak, so the tests do not depend on
 * exact sample values except where a simple input makes them predictable.
 */
#include "content/sound/Synth.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace content::sound;

namespace {
// Counts sign changes between neighbours inside [from, to), two per cycle of a plain tone.
// Starting at from + 1 keeps the first pair inside the window, and a window past the end is cut to
// the signal.
int Crossings(const Signal& s, std::size_t from, std::size_t to) {
    int n = 0;
    for (std::size_t i = from + 1; i < to && i < s.size(); ++i) n += (s[i - 1] < 0.f) != (s[i] < 0.f);
    return n;
}
float Peak(const Signal& s) {
    float m = 0.f;
    for (float v : s) m = std::max(m, std::abs(v));
    return m;
}
} // namespace

TEST(SynthTest, OscillatorsPlayTheAskedPitchAndLength) {
    Synth s;
    for (Waveform w : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw}) {
        SCOPED_TRACE(static_cast<int>(w));
        Signal t =
            s.Render({.wave = w, .startHz = 441.f, .seconds = 1.f, .envelope = Envelope::Pad(0.f, 0.f), .gain = 0.5f});
        ASSERT_EQ(t.size(), 44100u);
        // 441 Hz for one second is 441 cycles with two crossings each, so 882. The margin of 3
        // allows for a crossing gained or lost at the ends or where a sample lands on zero.
        EXPECT_NEAR(Crossings(t, 0, t.size()), 882, 3);
        EXPECT_LE(Peak(t), 0.5f + 1e-4f);
    }
}

TEST(SynthTest, SweepGlidesFromStartToEndPitch) {
    Synth s;
    Signal t = s.Render({.startHz = 200.f, .endHz = 800.f, .seconds = 1.f, .envelope = Envelope::Pad(0.f, 0.f)});
    // Compares the first and last tenth of a second. A straight-line glide would average 230 Hz in
    // the first and 770 Hz in the last, about 46 crossings against 154, so even the doubled early
    // count stays lower.
    EXPECT_LT(Crossings(t, 0, 4410) * 2, Crossings(t, 39690, 44100));
}

TEST(SynthTest, EnvelopeRisesDecaysAndEndsAtZero) {
    // For a note of 1 s, 0.05 s is halfway up the 0.1 s rise, 0.6 s lies on the held level of 0.5,
    // and 0.95 s is halfway through the final 0.1 s fall.
    Envelope e{0.1f, 0.2f, 0.5f, 0.1f};
    EXPECT_FLOAT_EQ(e.Level(0.f, 1.f), 0.f);
    EXPECT_FLOAT_EQ(e.Level(0.05f, 1.f), 0.5f);
    EXPECT_NEAR(e.Level(0.6f, 1.f), 0.5f, 0.01f);
    EXPECT_LT(e.Level(0.95f, 1.f), 0.3f);
    EXPECT_FLOAT_EQ(e.Level(1.f, 1.f), 0.f);
}

TEST(SynthTest, LowPassQuietensHighNotesMoreThanLowOnes) {
    Synth s;
    Signal low = s.Render({.startHz = 200.f, .seconds = 0.5f, .envelope = Envelope::Pad(0.f, 0.f)});
    Signal high = s.Render({.startHz = 8000.f, .seconds = 0.5f, .envelope = Envelope::Pad(0.f, 0.f)});
    Synth::LowPass(low, 1000.f);
    Synth::LowPass(high, 1000.f);
    EXPECT_GT(Peak(low), 0.4f);
    EXPECT_LT(Peak(high), 0.05f);
}

TEST(SynthTest, NoiseDependsOnlyOnTheSeed) {
    // Separate synths, each making its first noise, so the seed is the only thing that can differ.
    Synth a(7), b(7), c(8);
    Signal na = a.Noise(0.1f, Envelope::Pad(0.f, 0.f), 1.f);
    EXPECT_EQ(na, b.Noise(0.1f, Envelope::Pad(0.f, 0.f), 1.f));
    EXPECT_NE(na, c.Noise(0.1f, Envelope::Pad(0.f, 0.f), 1.f));
}

TEST(SynthTest, MixingGrowsToFitAndLoopMixingWraps) {
    Signal dst(10, 0.f);
    Synth::MixInto(dst, Signal(100, 1.f), 0.f, 0.5f);
    EXPECT_EQ(dst.size(), 100u);
    EXPECT_FLOAT_EQ(dst[99], 0.5f);

    Signal loop(10, 0.f);
    Signal one(4, 1.f);
    // The start is given in seconds, so 8 samples are divided by the rate. Four ones from index 8
    // land on 8, 9, 0 and 1, which leaves index 2 silent.
    Synth::MixIntoLoop(loop, one, 8.f / Synth::kSampleRate);
    EXPECT_EQ(loop.size(), 10u);
    EXPECT_FLOAT_EQ(loop[9], 1.f);
    EXPECT_FLOAT_EQ(loop[0], 1.f);
    EXPECT_FLOAT_EQ(loop[1], 1.f);
    EXPECT_FLOAT_EQ(loop[2], 0.f);
}

TEST(SynthTest, EchoAndReverbLeaveATailAndNormalizeSetsThePeak) {
    Signal s(441, 0.f);
    s[0] = 1.f;
    // The 0.1 s delay is 4410 samples, so two repeats add 8820. The single spike at 0 makes each
    // repeat readable by itself: 0.5 at 4410, then 0.5 * 0.5 = 0.25 at 8820.
    Synth::Echo(s, 0.1f, 0.5f, 2);
    EXPECT_EQ(s.size(), 441u + 8820u);
    EXPECT_FLOAT_EQ(s[4410], 0.5f);
    EXPECT_FLOAT_EQ(s[8820], 0.25f);
    Synth::Reverb(s, 1.f, 0.3f, 0.2f);
    EXPECT_GT(std::abs(s[s.size() - 2000]), 0.f);
    Synth::Normalize(s, 0.8f);
    EXPECT_NEAR(Peak(s), 0.8f, 1e-5f);
}
