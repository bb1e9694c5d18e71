#pragma once
// Lets any object play one effect from an editor binding.
#include "engine/scene/MonoBehaviour.h"

#include "game/Audio/eSoundClips.h"

namespace game {

class PlaySound : public engine::MonoBehaviour {
public:
    eSoundClips clip = eSoundClips::burbuja1;

    void Play();
};

} // namespace game
