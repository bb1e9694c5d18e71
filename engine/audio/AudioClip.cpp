/*
 * Builds clips whose length is fixed at creation, with samples given then, later or not at all.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::shared_ptr<const SampleBuffer> samples, int index) {
    std::shared_ptr<AudioClip> c(new AudioClip());
    c->name = std::move(name);
    c->index = index;
    // Read before the move below empties samples.
    c->length_ = samples ? samples->LengthSeconds() : 0.f;
    c->samples_ = std::move(samples);
    return c;
}

std::shared_ptr<AudioClip> AudioClip::CreateSilent(std::string name, float lengthSeconds, int index) {
    auto c = Create(std::move(name), nullptr, index);
    c->length_ = std::max(lengthSeconds, 0.f);
    return c;
}

std::shared_ptr<AudioClip> AudioClip::CreatePending(std::string name, float lengthSeconds, int index) {
    auto c = CreateSilent(std::move(name), lengthSeconds, index);
    c->pending_ = true;
    return c;
}

// Leaves length_ alone, so playing voices keep the same end point. Clearing pending_ is what makes
// a waiting source restart its voice.
void AudioClip::SetSamples(std::shared_ptr<const SampleBuffer> samples) {
    samples_ = std::move(samples);
    pending_ = false;
}

} // namespace engine
