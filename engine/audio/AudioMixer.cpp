/*
 * Holds a tree of volume groups and fades their volumes towards a snapshot. A snapshot passes
 * itself to StartTransition, which records a start and a goal for its groups; Advance, called from
 * AudioSystem's update, then interpolates between them. SetFloat writes a group's volume directly
 * and flags the parameter, and Advance leaves flagged groups alone.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Mathf.h"

#include <algorithm>

namespace engine {

AudioMixer::AudioMixer(std::string mixerName) : name(std::move(mixerName)) {
    // Master must be the first entry, because master() returns the front of the list.
    groups_.push_back(std::make_shared<AudioMixerGroup>("Master", nullptr));
    AudioSystem::Register(this);
}

AudioMixer::~AudioMixer() { AudioSystem::Unregister(this); }

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string groupName, std::shared_ptr<AudioMixerGroup> parent) {
    auto g = std::make_shared<AudioMixerGroup>(std::move(groupName), parent ? std::move(parent) : master());
    groups_.push_back(g);
    return g;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> out;
    for (const auto& g : groups_)
        if (g->path().find(subPath) != std::string::npos) out.push_back(g);
    return out;
}

AudioMixerSnapshot* AudioMixer::AddSnapshot(std::string snapshotName) {
    // Snapshots are held by unique_ptr, so the raw pointers handed out stay valid when the vector
    // grows.
    snapshots_.push_back(std::make_unique<AudioMixerSnapshot>(std::move(snapshotName), this));
    return snapshots_.back().get();
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view snapshotName) const {
    for (const auto& s : snapshots_)
        if (s->name == snapshotName) return s.get();
    return nullptr;
}

void AudioMixer::ExposeParameter(std::string parameter, std::shared_ptr<AudioMixerGroup> group) {
    // Exposing a name again replaces its group and drops any override it had.
    exposed_[std::move(parameter)] = Exposed{group, false};
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    auto g = it->second.group.lock();
    if (!g) return false;
    g->volume = value;
    it->second.overridden = true;
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    auto g = it->second.group.lock();
    if (!g) return false;
    value = g->volume;
    return true;
}

// The volume stays where SetFloat put it until a transition step moves it.
bool AudioMixer::ClearFloat(std::string_view parameter) {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    it->second.overridden = false;
    return true;
}

// Several parameters may name one group; a single overridden one is enough to hold it.
bool AudioMixer::Overridden(const AudioMixerGroup* group) const {
    for (const auto& [n, e] : exposed_)
        if (e.overridden && e.group.lock().get() == group) return true;
    return false;
}

// The target must not be null. A transition that is still running is replaced, and the new one
// starts from the volumes reached so far.
void AudioMixer::StartTransition(AudioMixerSnapshot* target, float seconds) {
    transition_ = Transition{};
    transition_.target = target;
    transition_.duration = std::max(seconds, 0.f);
    for (const auto& [weak, db] : target->volumes_) {
        auto g = weak.lock();
        if (g) transition_.steps.push_back({g, g->volume, db});
    }
    // Applies a zero-length transition at once; a longer one just gets its starting volumes again.
    Advance(0.f, 0.f);
}

void AudioMixer::Advance(float scaledSeconds, float unscaledSeconds) {
    if (!transition_.target) return;
    transition_.elapsed += updateMode == AudioMixerUpdateMode::Normal ? scaledSeconds : unscaledSeconds;
    float t = transition_.duration > 0.f ? Mathf::Clamp01(transition_.elapsed / transition_.duration) : 1.f;
    for (const auto& s : transition_.steps) {
        auto g = s.group.lock();
        // Going from 0 to -20 dB over 2 seconds, 0.5 seconds in gives t = 0.25 and a volume of -5
        // dB.
        if (g && !Overridden(g.get())) g->volume = Mathf::LerpUnclamped(s.from, s.to, t);
    }
    if (t >= 1.f) transition_ = Transition{};
}

} // namespace engine
