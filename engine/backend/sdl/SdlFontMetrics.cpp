#include "engine/backend/sdl/SdlFontMetrics.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

FontMeasure SdlFontMetrics::Measure(std::u32string_view run, std::string_view fontSet, float size) const {
    auto fonts = fonts_.lock();
    if (!fonts || !(size > 0) || !std::isfinite(size)) return fallback_.Measure(run, fontSet, size);
    // Fonts open at whole pixel sizes; the measure scales to the size asked for.
    const int px = std::clamp(static_cast<int>(std::lround(size)), 1, 1000);
    const float k = size / static_cast<float>(px);
    const auto m = fonts->Measure(std::string(fontSet), run, px);
    return FontMeasure{m.width * k, m.lineHeight * k, m.ascent * k};
}

} // namespace engine
