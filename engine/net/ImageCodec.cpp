#include "engine/net/ImageCodec.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace engine {

static_assert(sizeof(Rgba8) == 4, "PixelBuffer rows are handed to stb as packed RGBA");

namespace {
// A PNG whose chunk claims more bytes than the file holds: stb would allocate what the chunk
// claims (up to 2 GiB) before finding the bytes missing.
bool HasOversizedPngChunk(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) return false;
    std::size_t at = 8;
    while (at + 8 <= bytes.size()) {
        const std::size_t length = (std::size_t{bytes[at]} << 24) | (std::size_t{bytes[at + 1]} << 16) |
                                   (std::size_t{bytes[at + 2]} << 8) | std::size_t{bytes[at + 3]};
        if (length > bytes.size() - at - 8) return true;
        if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0) return false;
        at += 12 + length; // length, type, data, CRC
    }
    return false;
}

// A JPEG Huffman table whose code counts add up past 256 symbols: stb writes past its table.
bool HasBadJpegHuffmanTable(std::span<const std::uint8_t> bytes) {
    // Anything but a PNG may reach stb's JPEG reader (which skips fill bytes before its start
    // marker). Entropy-coded data stuffs every 0xFF with a 0x00, so each FF C4 is a table marker.
    static constexpr std::uint8_t kPng[4] = {0x89, 'P', 'N', 'G'};
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), kPng, 4) == 0) return false;
    for (std::size_t at = 0; at + 4 <= bytes.size(); ++at) {
        if (bytes[at] != 0xFF || bytes[at + 1] != 0xC4) continue;
        const std::size_t end = std::min(bytes.size(), at + 2 + ((std::size_t{bytes[at + 2]} << 8) | bytes[at + 3]));
        std::size_t p = at + 4;
        // As stb reads: a table may run past its segment, and bytes past the end read as 0.
        while (p < end) {
            std::size_t symbols = 0;
            for (std::size_t i = 1; i <= 16 && p + i < bytes.size(); ++i) symbols += bytes[p + i];
            if (symbols > 256) return true;
            p += 17 + symbols;
        }
    }
    return false;
}
} // namespace

std::optional<PixelBuffer> ImageCodec::DecodeImage(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    // Check the header's size before stb allocates for it.
    // Refused before stb reads anything: its header reader trips over these too.
    if (HasOversizedPngChunk(bytes) || HasBadJpegHuffmanTable(bytes)) return std::nullopt;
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
