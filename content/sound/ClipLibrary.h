#pragma once
// The synthesized sounds as clips, made once a process and kept as resources ("Sounds/<n>" for
// the effect of clip index n, "Music/<n>" for music track n), so loading the main scene again
// does not make them again. A clip's length is known at once (measured at build time); its
// samples come from the sound cache in the data folder, or are synthesized on a background
// thread and cached there, and only when an output plays them (none with the null output).
#include "game/Audio/eSoundClips.h"

#include <filesystem>
#include <memory>

namespace engine {
class AudioClip;
}

namespace content::sound {

class ClipLibrary {
public:
    // `first`: its samples are made ahead of those already asked for (a sound due at once).
    static std::shared_ptr<engine::AudioClip> Effect(game::eSoundClips clip, bool first = false);
    static std::shared_ptr<engine::AudioClip> Music(int trackIndex);
    // The folder of the sound cache (in the data folder).
    static std::filesystem::path CacheFolder();
};

} // namespace content::sound
