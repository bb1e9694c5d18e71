#pragma once
// An attack-decay-sustain-release shape for a note's loudness; the decay falls exponentially,
// as struck and plucked things do.
#include <algorithm>
#include <cmath>

namespace content::sound {

struct Envelope {
    float attack = 0.005f; // seconds to full level
    float decay = 0.1f;    // seconds to fall most of the way to sustain
    float sustain = 0.f;   // level held after the decay (0..1)
    float release = 0.02f; // seconds of fade before the note's end

    // A struck sound that dies away over `decay` seconds.
    static constexpr Envelope Pluck(float decaySeconds) { return {0.003f, decaySeconds, 0.f, 0.01f}; }
    // A held sound with soft edges.
    static constexpr Envelope Pad(float attackSeconds, float releaseSeconds) {
        return {attackSeconds, 0.f, 1.f, releaseSeconds};
    }

    // Level at t seconds into a note lasting `length` seconds.
    float Level(float t, float length) const {
        if (t < 0.f || t >= length) return 0.f;
        float level;
        if (t < attack) {
            level = t / attack;
        } else if (decay > 0.f) {
            level = sustain + (1.f - sustain) * std::exp(-5.f * (t - attack) / decay);
        } else {
            level = sustain;
        }
        float left = length - t;
        if (release > 0.f && left < release) level *= left / release;
        return std::clamp(level, 0.f, 1.f);
    }
};

} // namespace content::sound
