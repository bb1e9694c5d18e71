#pragma once
// Reads the window's last frame back as pixels or PNG: the whole screen or a rectangle in screen
// pixels (origin at the bottom-left, as touches and the camera count), clamped to the frame.
// Call it at the end of a frame (a routine waiting for the end of the frame) to get that frame.
#include "engine/core/Rect.h"
#include "engine/render/PixelBuffer.h"

#include <cstdint>
#include <vector>

namespace engine {

class SdlWindow;

class ScreenCapture {
public:
    // A rectangle of whole pixels, top-left origin, inside the frame.
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
        bool Empty() const { return width <= 0 || height <= 0; }
        friend bool operator==(const Area&, const Area&) = default;
    };

    explicit ScreenCapture(SdlWindow& window) : window_(window) {}

    // The part of a bottom-left-origin rectangle that lies on a frame of the given size, in the
    // frame's top-left-origin pixels; empty when nothing of it does.
    static Area ClampToFrame(const Rect& rect, int frameWidth, int frameHeight);

    PixelBuffer Capture() const;
    // An empty rectangle (or one off the frame) captures nothing: an empty buffer.
    PixelBuffer Capture(const Rect& rect) const;
    // PNG bytes; empty when nothing was captured.
    std::vector<std::uint8_t> CapturePng() const;
    std::vector<std::uint8_t> CapturePng(const Rect& rect) const;

private:
    PixelBuffer Read(const Area& area) const;
    SdlWindow& window_;
};

} // namespace engine
