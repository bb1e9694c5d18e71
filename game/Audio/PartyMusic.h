#pragma once
// Chooses the party's music by the pet's love and moves the mixer to the party's snapshot.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/MonoBehaviour.h"

#include <memory>

namespace game {

class PartyMusic : public engine::MonoBehaviour {
public:
    engine::Handle<engine::AudioSource> partyMusicAudioS;
    // For love in [0, 33), [33, 66) and from 66 up.
    std::shared_ptr<engine::AudioClip> lowLoveClip;
    std::shared_ptr<engine::AudioClip> middleLoveClip;
    std::shared_ptr<engine::AudioClip> highLoveClip;
    // The mixer keeps its snapshots alive.
    std::shared_ptr<engine::AudioMixer> mixer;
    engine::AudioMixerSnapshot* partySnapshot = nullptr;

    void PlayPartyMusic();
};

} // namespace game
