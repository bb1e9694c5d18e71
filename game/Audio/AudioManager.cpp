/*
 * Lends a pooled source to each effect: PlaySound pops one and hands it to the PlayOnce coroutine,
 * which plays the clip, waits out its length and pushes the source back. Start fills the clip map
 * and the pool and applies the stored settings, so a sound asked for before it runs finds no clip
 * and only logs a warning.
 */
#include "game/Audio/AudioManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"AudioManager", [] { AudioManager::instance = nullptr; }};
} // namespace

void AudioManager::Start() {
    if (!instance) instance = this;
    // Positions become enum values, so a clip inserted in the middle of the list shifts every
    // sound after it.
    for (std::size_t i = 0; i < Clips.size(); ++i) ClipsPairs[static_cast<eSoundClips>(i)] = Clips[i];
    for (int i = 0; i < initialSources; ++i) MakeSource();
    if (engine::PlayerPrefs::HasKey(mutedKey)) Muted = engine::PlayerPrefs::GetInt(mutedKey) != 0;
    if (engine::PlayerPrefs::HasKey(musicLevelKey))
        engine::AudioListener::volume = engine::PlayerPrefs::GetFloat(musicLevelKey);
    if (auto* music = MusicSource.Get()) music->Play();
    DataLoaded = true;
}

void AudioManager::MakeSource() {
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    source->loop = false;
    source->playOnAwake = false;
    source->outputAudioMixerGroup = sfxGroup;
    source->Stop();
    Sources.emplace_back(source);
}

void AudioManager::PlaySound(eSoundClips clip) {
    // Tested only when an effect begins: muting does not cut off one that is already playing, nor
    // does it stop the music source.
    if (Muted) return;
    const auto found = ClipsPairs.find(clip);
    if (found == ClipsPairs.end() || !found->second) {
        // The clip list is scene data; a missing entry is silence, not a crash.
        engine::Log::Warning("AudioManager: no clip for sound " + std::to_string(static_cast<int>(clip)));
        return;
    }
    if (!gameObject()->activeInHierarchy()) return; // a source lent now would never come back
    // Sources destroyed with their object are dropped from the stack.
    while (!Sources.empty() && !Sources.back()) Sources.pop_back();
    // Three effects at once empty the starting pool; a fourth adds a source, which joins the pool
    // when its clip ends.
    if (Sources.empty()) MakeSource();
    engine::Handle<engine::AudioSource> source = Sources.back();
    Sources.pop_back();
    StartCoroutine(PlayOnce(source, found->second));
}

engine::Routine AudioManager::PlayOnce(engine::Handle<engine::AudioSource> source,
                                       std::shared_ptr<engine::AudioClip> clip) {
    source->clip = clip;
    source->Play();
    co_await engine::WaitForSeconds(clip->length());
    // The source may have been destroyed during the wait; then there is nothing to stop and
    // nothing goes back to the pool.
    if (auto* s = source.Get()) {
        s->Stop();
        Sources.push_back(source);
    }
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
