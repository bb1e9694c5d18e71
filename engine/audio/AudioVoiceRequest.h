#pragma once
// What a source asks the output to play.
#include "engine/audio/SampleBuffer.h"

#include <memory>
#include <string>

namespace engine {

struct AudioVoiceRequest {
    std::string clipName;
    std::shared_ptr<const SampleBuffer> samples; // may be null (a silent clip)
    float volume = 1.f;                          // effective: source x group chain x listener
    float pitch = 1.f;
    bool loop = false;
    float startTime = 0.f; // seconds into the clip
};

} // namespace engine
