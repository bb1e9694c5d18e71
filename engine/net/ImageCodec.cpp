#include "engine/net/ImageCodec.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <climits>
#include <cstring>

namespace engine {

static_assert(sizeof(Rgba8) == 4, "PixelBuffer rows are handed to stb as packed RGBA");

std::optional<PixelBuffer> ImageCodec::DecodeImage(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    // Check the header's size before stb allocates for it.
    if (!stbi_info_from_memory(data, length, &w, &h, &channels)) return std::nullopt;
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || static_cast<long long>(w) * h > kMaxPixels)
        return std::nullopt;
    stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
    if (!pixels) return std::nullopt;
    PixelBuffer image(w, h);
    std::memcpy(image.pixels.data(), pixels, static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(pixels);
    return image;
}

std::vector<std::uint8_t> ImageCodec::EncodePng(const PixelBuffer& image) {
    std::vector<std::uint8_t> out;
    if (image.Empty() || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) return out;
    auto sink = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
        auto* begin = static_cast<const std::uint8_t*>(data);
        bytes->insert(bytes->end(), begin, begin + size);
    };
    if (!stbi_write_png_to_func(sink, &out, image.width, image.height, 4, image.pixels.data(), image.width * 4))
        out.clear();
    return out;
}

} // namespace engine
