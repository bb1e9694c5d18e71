#pragma once
// Reads back the picture on the screen at the end of the frame. Provided by the window backend;
// a run without a window has none (IsAvailable false, captures give nothing).
#include "engine/core/Rect.h"
#include "engine/render/PixelBuffer.h"

#include <functional>
#include <optional>

namespace engine::platform {

class IScreenCapture {
public:
    using Done = std::function<void(std::optional<PixelBuffer>)>;
    virtual ~IScreenCapture() = default;
    virtual bool IsAvailable() = 0;
    // `done` runs on the main thread after the frame is drawn.
    virtual void CaptureScreen(Done done) = 0;
    // `area` in screen pixels with the origin at the bottom left; it is clamped to the screen and
    // an empty area captures nothing (nullopt).
    virtual void CaptureArea(Rect area, Done done) = 0;

    // Cuts `area` (bottom-left origin) out of a full-screen picture (top row first), clamped to it.
    static std::optional<PixelBuffer> Crop(const PixelBuffer& screen, Rect area);
};

} // namespace engine::platform
