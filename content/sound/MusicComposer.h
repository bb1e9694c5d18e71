#pragma once
// Writes the game's background tunes: soft pad chords, a gentle pentatonic melody with echo,
// a light bass and bubbles, rendered as one seamless loop.
#include "content/sound/Synth.h"

#include <cstdint>

namespace content::sound {

class MusicComposer {
public:
    struct Style {
        float bpm = 76.f;
        float keyMidi = 60.f;        // the tonic, middle C by default
        bool minor = false;          // start the progression on the relative minor
        float melodyDensity = 0.55f; // chance that an eighth-note slot starts a note
        bool marimba = false;        // brighter mallet melody instead of the glassy one
        std::uint32_t seed = 1;
    };

    // The loop lasts a whole number of 8-bar phrases and at least minSeconds.
    static Signal Compose(const Style& style, float minSeconds = 20.f);
};

} // namespace content::sound
