/*
 * Cuts a rectangle out of a picture by rounding and clamping its edges, then copying pixels with
 * the rows flipped.
 */
#include "engine/platform/IScreenCapture.h"

#include <algorithm>
#include <cmath>

namespace engine::platform {

std::optional<PixelBuffer> IScreenCapture::Crop(const PixelBuffer& screen, Rect area) {
    if (screen.Empty()) return std::nullopt;
    auto clampTo = [](float v, int hi) {
        // lround has no usable result for these: plus infinity becomes the far edge, minus
        // infinity and NaN become 0.
        if (!std::isfinite(v)) return v > 0 ? hi : 0;
        return std::clamp(static_cast<int>(std::lround(v)), 0, hi);
    };
    int x0 = clampTo(area.xMin(), screen.width), x1 = clampTo(area.xMax(), screen.width);
    int y0 = clampTo(area.yMin(), screen.height), y1 = clampTo(area.yMax(), screen.height);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    PixelBuffer out(x1 - x0, y1 - y0);
    for (int row = 0; row < out.height; ++row) {
        // With height 100 and y1 = 30, row 0 reads source row 70.
        int srcRow = screen.height - y1 + row; // bottom-left origin to top row first
        for (int col = 0; col < out.width; ++col) out.At(col, row) = screen.At(x0 + col, srcRow);
    }
    return out;
}

} // namespace engine::platform
