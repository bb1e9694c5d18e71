#pragma once
// A sound: its name, its index in the game's sound table and its samples (shared with every
// voice playing it). A clip may have no samples (headless runs that only need lengths).
#include "engine/audio/SampleBuffer.h"

#include <memory>
#include <string>

namespace engine {

class AudioClip {
public:
    static std::shared_ptr<AudioClip> Create(std::string name, std::shared_ptr<const SampleBuffer> samples,
                                             int index = 0);
    // No samples, only a length.
    static std::shared_ptr<AudioClip> CreateSilent(std::string name, float lengthSeconds, int index = 0);
    // A length now and the samples later (made on another thread): SetSamples installs them.
    static std::shared_ptr<AudioClip> CreatePending(std::string name, float lengthSeconds, int index = 0);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    std::string name;
    int index = 0;

    float length() const { return length_; }
    int frequency() const { return samples_ ? samples_->sampleRate : 44100; }
    int channels() const { return samples_ ? samples_->channels : 1; }
    int samples() const { return samples_ ? samples_->Frames() : 0; } // frames, as the engine counts
    const std::shared_ptr<const SampleBuffer>& sampleBuffer() const { return samples_; }
    bool samplesPending() const { return pending_; }
    // Main thread only; sources playing the clip pick the samples up on their next update.
    void SetSamples(std::shared_ptr<const SampleBuffer> samples);

private:
    AudioClip() = default;
    std::shared_ptr<const SampleBuffer> samples_;
    float length_ = 0.f;
    bool pending_ = false;
};

} // namespace engine
