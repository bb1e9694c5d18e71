#pragma once
// Measures text for layout: the width of a run of code points in a font set at a size, with the
// line height and ascent. Headless runs use FixedFontMetrics; the window installs one backed by
// its real fonts. The installed one is process state (a reset puts the fixed one back).
#include <memory>
#include <string_view>

namespace engine {

struct FontMeasure {
    float width = 0.f;
    float lineHeight = 0.f;
    float ascent = 0.f;
};

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual FontMeasure Measure(std::u32string_view run, std::string_view fontSet, float size) const = 0;
    float Advance(char32_t codePoint, std::string_view fontSet, float size) const {
        return Measure(std::u32string_view(&codePoint, 1), fontSet, size).width;
    }

    static const FontMetrics& current();
    static void Install(std::unique_ptr<FontMetrics> metrics);
    // Changes whenever other metrics are installed: text laid out before is stale then.
    static unsigned generation();
};

} // namespace engine
