#include "content/sound/MusicComposer.h"

#include <algorithm>
#include <cmath>

namespace content::sound {

namespace {

// A tiny deterministic generator for the melody's choices.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed * 747796405u + 2891336453u) {}
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / 16777216.f;
    }
    int Below(int n) { return std::min(n - 1, static_cast<int>(Next() * static_cast<float>(n))); }

private:
    std::uint32_t state_;
};

// Echo that wraps around the loop's end, so the repeats of the last notes sound at the start.
void LoopEcho(Signal& s, float delaySeconds, float feedback, int repeats) {
    const Signal dry = s;
    float gain = 1.f;
    for (int r = 1; r <= repeats; ++r) {
        gain *= feedback;
        Synth::MixIntoLoop(s, dry, delaySeconds * static_cast<float>(r), gain);
    }
}

// Filters and reverbs carry state from sample to sample; over a loop, run them over two laps and
// keep the second, whose state came from the end of the first, so the seam does not show.
template <class F>
void AroundTheLoop(Signal& s, F&& process) {
    Signal twice(s.size() * 2);
    std::copy(s.begin(), s.end(), twice.begin());
    std::copy(s.begin(), s.end(), twice.begin() + static_cast<std::ptrdiff_t>(s.size()));
    process(twice);
    std::copy(twice.begin() + static_cast<std::ptrdiff_t>(s.size()),
              twice.begin() + static_cast<std::ptrdiff_t>(s.size() * 2), s.begin());
}

struct Chord {
    int root; // semitones above the key
    bool minor;
};

} // namespace

Signal MusicComposer::Compose(const Style& style, float minSeconds) {
    const float beat = 60.f / style.bpm;
    const float bar = beat * 4.f;
    const int phrases = std::max(1, static_cast<int>(std::ceil(minSeconds / (bar * 8.f))));
    const int bars = phrases * 8;
    const float loopSeconds = bar * static_cast<float>(bars);
    Signal pads(static_cast<std::size_t>(Synth::Samples(loopSeconds)), 0.f);
    Signal melody(pads.size(), 0.f), bass(pads.size(), 0.f), bubbles(pads.size(), 0.f);
    Synth synth(style.seed);
    Dice dice(style.seed);

    // I - vi - IV - V, two bars each (or vi - IV - I - V for the minor mood).
    const Chord major[] = {{0, false}, {9, true}, {5, false}, {7, false}};
    const Chord minor[] = {{9, true}, {5, false}, {0, false}, {7, false}};
    const Chord* progression = style.minor ? minor : major;

    for (int b = 0; b < bars; b += 2) {
        const Chord& c = progression[(b / 2) % 4];
        const float at = bar * static_cast<float>(b);
        const float len = bar * 2.f + 1.2f; // overlap into the next chord
        const float root = style.keyMidi + static_cast<float>(c.root);
        const float tones[] = {root - 12.f, root + (c.minor ? 3.f : 4.f), root + 7.f};
        for (float t : tones) {
            for (float detune : {-0.07f, 0.07f}) {
                Signal v = synth.Render({.wave = Waveform::Triangle,
                                         .startHz = Synth::NoteHz(t + detune),
                                         .seconds = len,
                                         .envelope = Envelope::Pad(1.2f, 1.4f),
                                         .gain = 0.09f});
                Synth::MixIntoLoop(pads, v, at);
            }
        }
        for (int k = 0; k < 4; ++k) { // bass on beats one and three
            Signal v = synth.Render({.startHz = Synth::NoteHz(root - 24.f + (k % 2 == 1 ? 7.f : 0.f)),
                                     .seconds = beat * 1.8f,
                                     .envelope = {0.02f, beat * 2.f, 0.f, 0.1f},
                                     .gain = 0.22f});
            Synth::MixIntoLoop(bass, v, at + beat * 2.f * static_cast<float>(k));
        }
    }
    AroundTheLoop(pads, [](Signal& x) { Synth::LowPass(x, 1400.f); });

    // Melody: a wandering walk over the pentatonic scale, resting at the end of every phrase.
    const int scale[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
    int step = 4;
    for (int b = 0; b < bars; ++b) {
        const bool phraseEnd = b % 4 == 3;
        for (int slot = 0; slot < 8; ++slot) {
            if (phraseEnd && slot > 0) break;
            const bool downbeat = slot % 4 == 0;
            if (!downbeat && dice.Next() > style.melodyDensity) continue;
            step = std::clamp(step + dice.Below(5) - 2, 0, 9);
            const float midi = style.keyMidi + 12.f + static_cast<float>(scale[step]);
            const float len = phraseEnd ? bar * 0.9f : beat * (downbeat ? 1.4f : 0.9f);
            Signal v = style.marimba ? synth.Marimba(Synth::NoteHz(midi), len, 0.2f)
                                     : synth.Render({.startHz = Synth::NoteHz(midi),
                                                     .seconds = len,
                                                     .envelope = {0.015f, len * 0.9f, 0.15f, 0.08f},
                                                     .gain = 0.16f,
                                                     .vibratoHz = 5.f,
                                                     .vibratoSemitones = 0.08f});
            Synth::MixIntoLoop(melody, v, bar * static_cast<float>(b) + beat * 0.5f * static_cast<float>(slot));
        }
    }
    LoopEcho(melody, beat * 0.75f, 0.35f, 3);

    // Bubbles now and then, in little rising groups.
    for (float t = bar * 0.7f; t < loopSeconds; t += bar * (1.2f + dice.Next() * 1.5f)) {
        const int count = 2 + dice.Below(3);
        for (int i = 0; i < count; ++i) {
            float hz = 500.f + dice.Next() * 600.f;
            Signal v = synth.Render({.startHz = hz,
                                     .endHz = hz * 2.5f,
                                     .seconds = 0.07f,
                                     .envelope = {0.004f, 0.07f, 0.f, 0.01f},
                                     .gain = 0.05f});
            Synth::MixIntoLoop(bubbles, v, t + 0.09f * static_cast<float>(i) + dice.Next() * 0.03f);
        }
    }

    Signal mix(pads.size(), 0.f);
    for (std::size_t i = 0; i < mix.size(); ++i) mix[i] = pads[i] + melody[i] + bass[i] + bubbles[i];
    AroundTheLoop(mix, [](Signal& x) { Synth::Reverb(x, 1.4f, 0.3f, 0.f); });
    Synth::Normalize(mix, 0.55f);
    return mix;
}

} // namespace content::sound
