#include "game/Audio/AudioManager.h"

#include "engine/core/ProcessReset.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"AudioManager", [] { AudioManager::instance = nullptr; }};
} // namespace

void AudioManager::Start() {
    if (!instance) instance = this;
    if (engine::PlayerPrefs::HasKey(mutedKey)) Muted = engine::PlayerPrefs::GetInt(mutedKey) != 0;
    DataLoaded = true;
}

void AudioManager::PlaySound(eSoundClips) {
    if (Muted) return;
}

void AudioManager::MuteSound() {
    Muted = true;
    engine::PlayerPrefs::SetInt(mutedKey, 1);
}

void AudioManager::UnMuteSound() {
    Muted = false;
    engine::PlayerPrefs::SetInt(mutedKey, 0);
}

} // namespace game
