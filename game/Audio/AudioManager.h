#pragma once
// Plays the game's short sound effects by clip index on a small pool of audio sources, starts
// the background music, and keeps the stored mute flag ("MUTED").
#include "engine/scene/MonoBehaviour.h"
#include "game/Audio/eSoundClips.h"

#include <string>

namespace game {

class AudioManager : public engine::MonoBehaviour {
public:
    static inline const std::string mutedKey = "MUTED";
    static inline const std::string musicLevelKey = "MUSIC_LEVEL";

    // The first manager to start.
    static inline engine::Handle<AudioManager> instance;

    bool Muted = false;
    bool DataLoaded = false;

    // Plays the effect once; nothing while muted.
    void PlaySound(eSoundClips clip);
    void MuteSound();
    void UnMuteSound();

protected:
    void Start() override;
};

} // namespace game
