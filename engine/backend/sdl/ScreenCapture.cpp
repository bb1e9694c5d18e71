/*
 * Reads pixels back from the texture the window draws its frame into, not from the visible screen.
 * A caller's rectangle is first rounded, clamped and flipped into top-left rows, then one shared
 * read does the copy, and the PNG variants encode its result. A failed or empty read travels
 * through all of them as an empty buffer.
 */
#include "engine/backend/sdl/ScreenCapture.h"

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Log.h"
#include "engine/net/ImageCodec.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

ScreenCapture::Area ScreenCapture::ClampToFrame(const Rect& rect, int frameWidth, int frameHeight) {
    if (frameWidth <= 0 || frameHeight <= 0) return {};
    // Edges round to the nearest pixel, as the platform's capture contract crops.
    auto clampTo = [](float v, int hi) {
        // Infinite edges go to the matching side of the frame and NaN goes to 0, since rounding
        // either to an integer has no defined result.
        if (!std::isfinite(v)) return v > 0 ? hi : 0;
        return std::clamp(static_cast<int>(std::lround(v)), 0, hi);
    };
    const int x0 = clampTo(rect.xMin(), frameWidth), x1 = clampTo(rect.xMax(), frameWidth);
    const int y0 = clampTo(rect.yMin(), frameHeight), y1 = clampTo(rect.yMax(), frameHeight);
    if (!(rect.width != 0) || !(rect.height != 0) || x1 <= x0 || y1 <= y0) return {};
    // The top row is measured from the rectangle's upper edge. On a 100 by 80 frame, x 10, y 5,
    // width 30, height 20 gives y0 = 5 and y1 = 25, so the area is {10, 55, 30, 20}.
    return Area{x0, frameHeight - y1, x1 - x0, y1 - y0}; // rows from the top
}

PixelBuffer ScreenCapture::Capture() const { return Read(Area{0, 0, window_.pixelWidth(), window_.pixelHeight()}); }

PixelBuffer ScreenCapture::Capture(const Rect& rect) const {
    return Read(ClampToFrame(rect, window_.pixelWidth(), window_.pixelHeight()));
}

std::vector<std::uint8_t> ScreenCapture::CapturePng() const {
    const PixelBuffer p = Capture();
    return p.Empty() ? std::vector<std::uint8_t>{} : ImageCodec::EncodePng(p);
}

std::vector<std::uint8_t> ScreenCapture::CapturePng(const Rect& rect) const {
    const PixelBuffer p = Capture(rect);
    return p.Empty() ? std::vector<std::uint8_t>{} : ImageCodec::EncodePng(p);
}

PixelBuffer ScreenCapture::Read(const Area& area) const {
    if (area.Empty() || !window_.frameTexture()) return {};
    SDL_Renderer* r = window_.renderer();
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    // SDL reads from the current render target, so the frame texture is bound for the read.
    SDL_SetRenderTarget(r, window_.frameTexture());
    PixelBuffer out(area.width, area.height);
    const SDL_Rect sr{area.x, area.y, area.width, area.height};
    // RGBA32 is SDL's name for bytes in R, G, B, A order, whatever the machine's byte order.
    const int rc = SDL_RenderReadPixels(r, &sr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), area.width * 4);
    // Restored before the result is checked, so a failed read also leaves the renderer on the
    // target it had.
    SDL_SetRenderTarget(r, previous);
    if (rc != 0) {
        Log::Error(std::string("Screen capture failed: ") + SDL_GetError());
        return {};
    }
    return out;
}

} // namespace engine
