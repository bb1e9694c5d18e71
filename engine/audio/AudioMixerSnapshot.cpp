/*
 * Stores decibel values by group, found by linear search, and asks its mixer to fade to them.
 */
#include "engine/audio/AudioMixerSnapshot.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

// Setting a group again overwrites its entry, so a transition gets one step for it, not two.
void AudioMixerSnapshot::SetGroupVolume(const std::shared_ptr<AudioMixerGroup>& group, float db) {
    for (auto& [g, v] : volumes_) {
        if (g.lock() == group) {
            v = db;
            return;
        }
    }
    volumes_.emplace_back(group, db);
}

std::optional<float> AudioMixerSnapshot::GroupVolume(const AudioMixerGroup* group) const {
    for (const auto& [g, v] : volumes_)
        if (g.lock().get() == group) return v;
    return std::nullopt;
}

void AudioMixerSnapshot::TransitionTo(float seconds) {
    if (mixer_) mixer_->StartTransition(this, seconds);
}

} // namespace engine
