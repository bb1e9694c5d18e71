/*
 * Derives a canvas scale from a fixed factor, the screen's DPI or its size, falling back to 1 when
 * the inputs are unusable.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/Mathf.h"
#include "engine/core/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor() const {
    float factor = 1.f;
    switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize: factor = scaleFactor; break;
    case ScaleMode::ConstantPhysicalSize:
        factor = Screen::dpi() / (defaultSpriteDPI > 0.f ? defaultSpriteDPI : 96.f);
        break;
    case ScaleMode::ScaleWithScreenSize: {
        if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f) break;
        float w = static_cast<float>(Screen::width()) / referenceResolution.x;
        float h = static_cast<float>(Screen::height()) / referenceResolution.y;
        if (w <= 0.f || h <= 0.f) break;
        switch (screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            float t = Mathf::Clamp01(matchWidthOrHeight);
            // Blending logarithms weighs doubling and halving equally: w 2, h 0.5 and t 0.5 give
            // exp2(0) = 1, where a plain average would give 1.25.
            factor = std::exp2(Mathf::Lerp(std::log2(w), std::log2(h), t));
            break;
        }
        case ScreenMatchMode::Expand: factor = std::min(w, h); break;
        case ScreenMatchMode::Shrink: factor = std::max(w, h); break;
        }
        break;
    }
    }
    // A zero, negative or NaN factor becomes 1, so callers can divide by the result.
    return std::isfinite(factor) && factor > 0.f ? factor : 1.f;
}

} // namespace engine
