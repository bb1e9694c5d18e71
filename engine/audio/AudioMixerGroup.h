#pragma once
// A bus of the mixer: a volume in decibels (0 = unchanged, -80 = silent) that multiplies down
// from its parent. Sources output to one; groups outlive their mixer while sources hold them.
#include <memory>
#include <string>

namespace engine {

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
        : name(std::move(name)), parent_(std::move(parent)) {}
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

    std::string name;
    float volume = 0.f; // dB

    AudioMixerGroup* parent() const { return parent_.get(); }
    // "Master/Music" style path from the root.
    std::string path() const { return parent_ ? parent_->path() + "/" + name : name; }
    // The linear gain of this group times its parents'.
    float EffectiveGain() const;

    static float DecibelsToLinear(float db);

private:
    std::shared_ptr<AudioMixerGroup> parent_;
};

} // namespace engine
