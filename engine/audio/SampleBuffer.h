#pragma once
// Decoded or synthesized sound: interleaved float samples in [-1, 1].
#include <vector>

namespace engine {

struct SampleBuffer {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<float> samples; // frames * channels, interleaved

    int Frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
    float LengthSeconds() const { return sampleRate > 0 ? static_cast<float>(Frames()) / sampleRate : 0.f; }
};

} // namespace engine
