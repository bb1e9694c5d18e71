#pragma once
// Plays the game's short sound effects by clip index on a pool of audio sources, starts the
// background music, and keeps the stored mute flag ("MUTED"). The pool starts with three
// sources, grows when all are busy and never shrinks.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/MonoBehaviour.h"

#include "game/Audio/eSoundClips.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

class AudioManager : public engine::MonoBehaviour {
public:
    static inline const std::string mutedKey = "MUTED";
    static inline const std::string musicLevelKey = "MUSIC_LEVEL";
    static constexpr int initialSources = 3;

    // The first manager to start.
    static inline engine::Handle<AudioManager> instance;

    // Entry i is the clip of eSoundClips value i.
    std::vector<std::shared_ptr<engine::AudioClip>> Clips;
    std::map<eSoundClips, std::shared_ptr<engine::AudioClip>> ClipsPairs;
    // Idle effect sources, last in first out.
    std::vector<engine::Handle<engine::AudioSource>> Sources;
    std::shared_ptr<engine::AudioMixerGroup> sfxGroup;
    engine::Handle<engine::AudioSource> MusicSource;
    bool Muted = false;
    bool DataLoaded = false;

    // Plays the effect once; nothing while muted.
    void PlaySound(eSoundClips clip);
    void MuteSound();
    void UnMuteSound();

protected:
    void Start() override;

private:
    void MakeSource();
    engine::Routine PlayOnce(engine::Handle<engine::AudioSource> source, std::shared_ptr<engine::AudioClip> clip);
};

} // namespace game
