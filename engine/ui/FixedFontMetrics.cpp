/*
 * Measures text without a real font: at size 20, one narrow and one wide character give width 30
 * and line height 24.
 */
#include "engine/ui/FixedFontMetrics.h"

#include "engine/ui/Utf8.h"

namespace engine {

FontMeasure FixedFontMetrics::Measure(std::u32string_view run, std::string_view, float size) const {
    FontMeasure m;
    for (char32_t c : run) m.width += (Utf8::IsWide(c) ? 1.f : 0.5f) * size;
    m.lineHeight = 1.2f * size;
    m.ascent = 0.8f * size;
    return m;
}

} // namespace engine
