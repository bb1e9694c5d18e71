/*
 * Generates and shapes mono float signals at one fixed sample rate. Render is the core: Noise,
 * Bell and Marimba all go through it, and it asks Oscillator for one wave value per sample.
 * Filters, echo, reverb, fade and normalizing change a signal in place, while the two mix methods
 * add one signal into another. noiseState_ carries over between calls, so the order of noise
 * renders matters.
 */
#include "content/sound/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace content::sound {

namespace {
constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;
constexpr int kTableSize = 4096;

// A sine table keeps the music's many voices cheap to render.
const std::array<float, kTableSize + 1>& SineTable() {
    static const auto table = [] {
        std::array<float, kTableSize + 1> t{};
        // Runs one past the full turn, so that FastSin can read entry i + 1 even at the last
        // position.
        for (int i = 0; i <= kTableSize; ++i)
            t[static_cast<std::size_t>(i)] = std::sin(kTwoPi * static_cast<float>(i) / kTableSize);
        return t;
    }();
    return table;
}

float FastSin(float phase) { // phase in turns, [0, 1)
    const auto& t = SineTable();
    float x = phase * kTableSize;
    int i = static_cast<int>(x);
    float f = x - static_cast<float>(i);
    // A phase that rounds to exactly 1 gives index 4096, which wraps to 0. The mask works only
    // while the table size is a power of two.
    i &= kTableSize - 1;
    return t[static_cast<std::size_t>(i)] + (t[static_cast<std::size_t>(i) + 1] - t[static_cast<std::size_t>(i)]) * f;
}

// Converts a cutoff into the share of the remaining distance a one-pole filter covers per sample.
// The clamp keeps the cutoff below half the sample rate.
float OnePoleCoefficient(float hz) {
    hz = std::clamp(hz, 10.f, Synth::kSampleRate * 0.45f);
    return 1.f - std::exp(-kTwoPi * hz / Synth::kSampleRate);
}
} // namespace

float Synth::NextNoise() {
    // xorshift32: the same seed gives the same hiss on every machine.
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    // Maps the 32-bit state onto -1 to 1. The state must not start at zero, because xorshift would
    // then stay at zero forever.
    return static_cast<float>(noiseState_) / 2147483648.f - 1.f;
}

float Synth::Oscillator(Waveform wave, float phase, float noise) {
    switch (wave) {
    case Waveform::Sine: return FastSin(phase);
    case Waveform::Square: return phase < 0.5f ? 0.7f : -0.7f; // square is loud; tame it
    // Rises from -1 at phase 0 to 1 at phase 0.5, then falls back.
    case Waveform::Triangle: return phase < 0.5f ? 4.f * phase - 1.f : 3.f - 4.f * phase;
    case Waveform::Saw: return 2.f * phase - 1.f;
    case Waveform::Noise: return noise;
    }
    return 0.f;
}

Signal Synth::Render(const Tone& tone) {
    const int n = Samples(tone.seconds);
    Signal out(static_cast<std::size_t>(n));
    const float endHz = tone.endHz > 0.f ? tone.endHz : tone.startHz;
    const bool bend = tone.midHz > 0.f;
    // Glides are measured in octaves, so they sound even: 220 to 880 Hz passes 440 halfway.
    // startHz must be above zero, as it is the divisor here.
    const float ratio = std::log2((bend ? tone.midHz : endHz) / tone.startHz);
    const float ratio2 = bend ? std::log2(endHz / tone.midHz) : 0.f;
    float phase = 0.f, vibPhase = 0.f;
    for (int i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        // Dividing by n - 1 makes the last sample land on the end pitch; max avoids dividing by
        // zero for a single sample.
        float progress = static_cast<float>(i) / static_cast<float>(std::max(n - 1, 1));
        float hz = tone.startHz;
        if (bend) {
            hz = progress < 0.5f ? tone.startHz * std::exp2(ratio * progress * 2.f)
                                 : tone.midHz * std::exp2(ratio2 * (progress * 2.f - 1.f));
        } else if (ratio != 0.f) {
            hz = tone.startHz * std::exp2(ratio * progress);
        }
        if (tone.vibratoSemitones != 0.f) {
            hz *= std::exp2(tone.vibratoSemitones / 12.f * FastSin(vibPhase));
            vibPhase += tone.vibratoHz / kSampleRate;
            vibPhase -= std::floor(vibPhase);
        }
        float noise = tone.wave == Waveform::Noise ? NextNoise() : 0.f;
        out[static_cast<std::size_t>(i)] =
            Oscillator(tone.wave, phase, noise) * tone.envelope.Level(t, tone.seconds) * tone.gain;
        // Adding up phase, instead of computing it from time and pitch, keeps the wave continuous
        // while the pitch moves.
        phase += hz / kSampleRate;
        phase -= std::floor(phase);
    }
    return out;
}

Signal Synth::Noise(float seconds, const Envelope& envelope, float gain) {
    return Render({.wave = Waveform::Noise, .seconds = seconds, .envelope = envelope, .gain = gain});
}

Signal Synth::Bell(float hz, float seconds, float gain) {
    Signal out(static_cast<std::size_t>(Samples(seconds)));
    struct Partial {
        float ratio, level, decay;
    };
    // The upper ratios are not whole numbers, which gives the metallic sound; higher partials are
    // quieter and fade sooner.
    const Partial partials[] = {{1.f, 1.f, 1.f}, {2.76f, 0.45f, 0.45f}, {5.4f, 0.25f, 0.25f}, {8.93f, 0.12f, 0.15f}};
    for (const Partial& p : partials) {
        // Partials this close to half the sample rate are dropped, since beyond it they would fold
        // back as false lower tones.
        if (hz * p.ratio > kSampleRate * 0.45f) continue;
        MixInto(out,
                Render({.startHz = hz * p.ratio,
                        .seconds = seconds,
                        .envelope = Envelope::Pluck(seconds * p.decay),
                        .gain = gain * p.level}),
                0.f);
    }
    return out;
}

Signal Synth::Marimba(float hz, float seconds, float gain) {
    Signal out = Render({.startHz = hz, .seconds = seconds, .envelope = Envelope::Pluck(seconds), .gain = gain});
    // A brief overtone two octaves up supplies the mallet's knock.
    MixInto(out,
            Render({.startHz = hz * 4.f,
                    .seconds = seconds * 0.3f,
                    .envelope = Envelope::Pluck(seconds * 0.15f),
                    .gain = gain * 0.3f}),
            0.f);
    return out;
}

void Synth::LowPass(Signal& s, float fromHz, float toHz) {
    const std::size_t n = s.size();
    if (n == 0) return;
    const float ratio = std::log2(std::max(toHz, 1.f) / std::max(fromHz, 1.f));
    float y1 = 0.f, y2 = 0.f, a = OnePoleCoefficient(fromHz);
    for (std::size_t i = 0; i < n; ++i) {
        if (ratio != 0.f && (i & 63) == 0) // the cutoff changes slowly; refresh now and then
            a = OnePoleCoefficient(fromHz * std::exp2(ratio * static_cast<float>(i) / static_cast<float>(n)));
        // Two equal stages in a row cut the highs more steeply than the single stage HighPass
        // uses.
        y1 += a * (s[i] - y1);
        y2 += a * (y1 - y2);
        s[i] = y2;
    }
}

void Synth::HighPass(Signal& s, float hz) {
    const float a = OnePoleCoefficient(hz);
    float low = 0.f;
    for (float& v : s) {
        low += a * (v - low);
        v -= low;
    }
}

void Synth::Echo(Signal& s, float delaySeconds, float feedback, int repeats) {
    // The copy is needed because MixInto changes and may resize s; each repeat must come from the
    // original sound.
    const Signal dry = s;
    float gain = 1.f;
    for (int r = 1; r <= repeats; ++r) {
        gain *= feedback;
        MixInto(s, dry, delaySeconds * static_cast<float>(r), gain);
    }
}

void Synth::Reverb(Signal& s, float size, float wet, float tailSeconds) {
    // Room for the tail is added first, so the loops below can ring on past the input.
    s.resize(s.size() + static_cast<std::size_t>(Samples(tailSeconds)), 0.f);
    const float combMs[] = {29.7f, 37.1f, 41.1f, 43.7f};
    Signal sum(s.size(), 0.f);
    for (float ms : combMs) {
        const std::size_t d = static_cast<std::size_t>(ms * size * kSampleRate / 1000.f) + 1;
        Signal buf(d, 0.f);
        std::size_t at = 0;
        float damp = 0.f;
        for (std::size_t i = 0; i < s.size(); ++i) {
            float out = buf[at];
            damp += 0.4f * (out - damp); // darker tails, like a soft room
            // Feedback below 1 makes every comb die away.
            buf[at] = s[i] + damp * 0.78f;
            sum[i] += out * 0.25f;
            at = (at + 1) % d;
        }
    }
    // Two all-pass stages, one feeding the other, smear the separate echoes into a denser tail.
    for (float ms : {5.f, 1.7f}) {
        const std::size_t d = static_cast<std::size_t>(ms * kSampleRate / 1000.f) + 1;
        Signal buf(d, 0.f);
        std::size_t at = 0;
        for (float& v : sum) {
            float delayed = buf[at];
            float in = v + delayed * 0.5f;
            buf[at] = in;
            v = delayed - in * 0.5f;
            at = (at + 1) % d;
        }
    }
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = s[i] * (1.f - wet) + sum[i] * wet;
}

// dst grows to fit but never shrinks. The two must be different signals, since dst is resized and
// written while src is read.
void Synth::MixInto(Signal& dst, const Signal& src, float atSeconds, float gain) {
    const std::size_t start = static_cast<std::size_t>(Samples(atSeconds));
    if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[start + i] += src[i] * gain;
}

void Synth::MixIntoLoop(Signal& dst, const Signal& src, float atSeconds, float gain) {
    if (dst.empty()) return;
    std::size_t at = static_cast<std::size_t>(Samples(atSeconds)) % dst.size();
    for (float v : src) {
        // Whatever runs past the end lands at the start: four samples placed at 8 in a loop of ten
        // go to 8, 9, 0 and 1.
        dst[at] += v * gain;
        if (++at == dst.size()) at = 0;
    }
}

void Synth::Normalize(Signal& s, float peak) {
    float m = 0.f;
    for (float v : s) m = std::max(m, std::abs(v));
    // Near-silence is left alone, avoiding a division by zero.
    if (m < 1e-9f) return;
    const float k = peak / m;
    for (float& v : s) v *= k;
}

void Synth::FadeOut(Signal& s, float seconds) {
    const std::size_t n = std::min(s.size(), static_cast<std::size_t>(Samples(seconds)));
    // Works backwards from the last sample, which becomes 0; with n = 4 the factors are 0, 0.25,
    // 0.5 and 0.75.
    for (std::size_t i = 0; i < n; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

engine::SampleBuffer Synth::ToBuffer(Signal s) {
    engine::SampleBuffer b;
    b.sampleRate = kSampleRate;
    b.channels = 1;
    b.samples = std::move(s);
    return b;
}

} // namespace content::sound
