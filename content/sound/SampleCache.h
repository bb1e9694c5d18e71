#pragma once
// Rendered samples kept in the data folder so that a clip is synthesized once per version of
// the synthesizer, not at every start. A file holds one clip: a header (magic, rate, channels,
// sample count, checksum) and the float samples. Files are written to a temporary name and
// renamed, so a reader sees a whole file or none; one that does not check out reads as absent.
#include "engine/audio/SampleBuffer.h"

#include <filesystem>
#include <optional>

namespace content::sound {

class SampleCache {
public:
    // The samples, if the file is whole and has the expected rate, channels and frames.
    static std::optional<engine::SampleBuffer> Read(const std::filesystem::path& file, int sampleRate, int channels,
                                                    int frames);
    // Any thread; false when the file could not be written (nothing is left behind then).
    static bool Write(const std::filesystem::path& file, const engine::SampleBuffer& samples);
};

} // namespace content::sound
