/*
 * Hands the chosen clip to the shared AudioManager and does nothing when there is none.
 */
#include "game/Audio/PlaySound.h"

#include "game/Audio/AudioManager.h"

namespace game {

void PlaySound::Play() {
    if (auto* audio = AudioManager::instance.Get()) audio->PlaySound(clip);
}

} // namespace game
