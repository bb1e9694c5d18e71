#pragma once
// A stored setting of a mixer's group volumes; TransitionTo moves the mixer to it.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class AudioMixer;
class AudioMixerGroup;

class AudioMixerSnapshot {
public:
    AudioMixerSnapshot(std::string name, AudioMixer* mixer) : name(std::move(name)), mixer_(mixer) {}
    AudioMixerSnapshot(const AudioMixerSnapshot&) = delete;
    AudioMixerSnapshot& operator=(const AudioMixerSnapshot&) = delete;

    std::string name;

    // Groups the snapshot does not name keep their volume through a transition.
    void SetGroupVolume(const std::shared_ptr<AudioMixerGroup>& group, float db);
    std::optional<float> GroupVolume(const AudioMixerGroup* group) const;
    // Interpolates the mixer's group volumes (in dB, linearly) to this snapshot's over
    // `seconds`; 0 or less applies it at once.
    void TransitionTo(float seconds);
    AudioMixer* audioMixer() const { return mixer_; }

private:
    friend class AudioMixer;
    AudioMixer* mixer_;
    std::vector<std::pair<std::weak_ptr<AudioMixerGroup>, float>> volumes_;
};

} // namespace engine
