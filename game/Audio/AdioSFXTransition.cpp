/*
 * Each call plays its sound through the shared AudioManager and switches the blocker, so a
 * StartSFX needs a later EndSFX or touches stay blocked. Without a manager the sound is skipped
 * but the blocker still switches.
 */
#include "game/Audio/AdioSFXTransition.h"

#include "game/Audio/AudioManager.h"

namespace game {

void AdioSFXTransition::StartSFX() {
    if (auto* audio = AudioManager::instance.Get()) audio->PlaySound(eSoundClips::startTransition);
    if (auto* blocker = screenRaycastBlocker.Get()) blocker->SetActive(true);
}

void AdioSFXTransition::EndSFX() {
    if (auto* audio = AudioManager::instance.Get()) audio->PlaySound(eSoundClips::endTransition);
    if (auto* blocker = screenRaycastBlocker.Get()) blocker->SetActive(false);
}

} // namespace game
