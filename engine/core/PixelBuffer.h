#pragma once
// RGBA pixels, 8 bits a channel, rows top to bottom. What painted sprites, decoded images and
// screen captures hand around.
#include <cstdint>
#include <vector>

namespace engine {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<Rgba8> pixels; // width * height, row-major, top row first

    PixelBuffer() = default;
    PixelBuffer(int w, int h, Rgba8 fill = {}) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

    bool Empty() const { return width <= 0 || height <= 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Rgba8& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Rgba8& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

} // namespace engine
