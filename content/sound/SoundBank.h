#pragma once
// Every sound effect of the game and its background music, synthesized on demand: the same
// clip always comes out sample for sample the same.
#include "engine/audio/SampleBuffer.h"

#include "game/Audio/eSoundClips.h"

namespace content::sound {

class SoundBank {
public:
    // Tracks: 0 the aquarium's tune; 1, 2, 3 the party's tunes for low, middle and high love.
    static constexpr int kMusicTrackCount = 4;

    static engine::SampleBuffer Make(game::eSoundClips clip);
    // A seamless loop; an index out of range gives track 0.
    static engine::SampleBuffer MakeMusic(int trackIndex);
};

} // namespace content::sound
