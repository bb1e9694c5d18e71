#pragma once
// A small synthesizer for the game's sounds: oscillators with pitch sweeps and vibrato, noise,
// bells, filters, echo, reverb and mixing, all deterministic for a given seed.
#include "engine/audio/SampleBuffer.h"

#include "content/sound/Envelope.h"

#include <cstdint>
#include <vector>

namespace content::sound {

using Signal = std::vector<float>;

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

struct Tone {
    Waveform wave = Waveform::Sine;
    float startHz = 440.f;
    float endHz = 0.f; // 0: no sweep; otherwise an exponential glide to this
    float midHz = 0.f; // 0: straight glide; otherwise the glide passes here half-way
    float seconds = 0.2f;
    Envelope envelope = Envelope::Pluck(0.2f);
    float gain = 0.5f;
    float vibratoHz = 0.f;
    float vibratoSemitones = 0.f;
};

class Synth {
public:
    static constexpr int kSampleRate = 44100;

    explicit Synth(std::uint32_t seed = 1) : noiseState_(seed ? seed : 1) {}

    static float NoteHz(float midi) { return 440.f * std::exp2((midi - 69.f) / 12.f); }
    static int Samples(float seconds) { return seconds > 0.f ? static_cast<int>(seconds * kSampleRate) : 0; }

    Signal Render(const Tone& tone);
    Signal Noise(float seconds, const Envelope& envelope, float gain);
    // A struck metal bar: inharmonic partials that die away at different speeds.
    Signal Bell(float hz, float seconds, float gain);
    // A soft mallet note: a sine with a quieter octave that fades sooner.
    Signal Marimba(float hz, float seconds, float gain);

    // Two-pole low-pass whose cutoff glides exponentially from fromHz to toHz over the signal.
    static void LowPass(Signal& s, float fromHz, float toHz);
    static void LowPass(Signal& s, float hz) { LowPass(s, hz, hz); }
    static void HighPass(Signal& s, float hz);
    // Repeats the signal `repeats` times, each `feedback` quieter; the tail grows to fit.
    static void Echo(Signal& s, float delaySeconds, float feedback, int repeats);
    // A short room: parallel combs then all-passes; wet 0..1. The tail grows by `tailSeconds`.
    static void Reverb(Signal& s, float size, float wet, float tailSeconds);
    // Adds src into dst starting atSeconds, growing dst as needed.
    static void MixInto(Signal& dst, const Signal& src, float atSeconds, float gain = 1.f);
    // Adds src into a loop of dst's length, wrapping around its end.
    static void MixIntoLoop(Signal& dst, const Signal& src, float atSeconds, float gain = 1.f);
    static void Normalize(Signal& s, float peak);
    static void FadeOut(Signal& s, float seconds);
    static engine::SampleBuffer ToBuffer(Signal s);

private:
    float NextNoise();
    static float Oscillator(Waveform wave, float phase, float noise);

    std::uint32_t noiseState_;
};

} // namespace content::sound
