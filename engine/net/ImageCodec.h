#pragma once
// PNG and JPEG decoding into RGBA pixels, and PNG encoding (screenshots, shared pictures).
// Decoding refuses garbage and absurd sizes instead of allocating whatever a header claims.
#include "engine/core/PixelBuffer.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class ImageCodec {
public:
    static constexpr int kMaxSide = 8192;
    static constexpr long long kMaxPixels = 4096LL * 4096LL * 2;

    static std::optional<PixelBuffer> DecodeImage(std::span<const std::uint8_t> bytes);
    // Empty on failure (an empty buffer).
    static std::vector<std::uint8_t> EncodePng(const PixelBuffer& image);
};

} // namespace engine
