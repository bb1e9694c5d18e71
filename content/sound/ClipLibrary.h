#pragma once
// The synthesized sounds as clips, made once a process and kept as resources ("Sounds/<n>" for
// the effect of clip index n, "Music/<n>" for music track n), so loading the main scene again
// does not synthesize them again.
#include "game/Audio/eSoundClips.h"

#include <memory>

namespace engine {
class AudioClip;
}

namespace content::sound {

class ClipLibrary {
public:
    static std::shared_ptr<engine::AudioClip> Effect(game::eSoundClips clip);
    static std::shared_ptr<engine::AudioClip> Music(int trackIndex);
};

} // namespace content::sound
