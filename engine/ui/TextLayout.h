#pragma once
// Lines of styled glyphs laid out with the installed font metrics: breaks at explicit line feeds
// and, with a wrap width, greedily at the line-break opportunities of each script (Unicode's rules
// through ICU: Thai by dictionary, CJK without a closing mark or full stop opening a line, no
// break at a no-break space), and inside a word that alone is too long. The opportunities do not
// depend on the metrics, so every metrics breaks the same text at the same places. Inline icons
// are as wide as their size.
#include "engine/core/Rect.h"
#include "engine/ui/RichText.h"

#include <string_view>
#include <vector>

namespace engine {

struct TextLine {
    int firstGlyph = 0;
    int glyphCount = 0; // including trailing spaces and the line feed
    float width = 0.f;  // without trailing spaces
    float height = 0.f;
    float ascent = 0.f;
    // Set by Place: the line's left edge and baseline in the rectangle's space.
    float x = 0.f;
    float baseline = 0.f;
};

struct TextLayout {
    std::vector<TextLine> lines;
    std::vector<float> glyphX; // each glyph's left edge within its line
    float width = 0.f;         // the widest line
    float height = 0.f;        // the sum of the line heights

    // wrapWidth <= 0 (or infinite) means no wrapping.
    static TextLayout Compute(const std::vector<RichGlyph>& glyphs, std::string_view fontSet, float baseSize,
                              float wrapWidth, float lineSpacing = 1.f);
    // Aligns the lines in r: alignX 0 left, 0.5 centre, 1 right; alignY 0 top, 0.5 middle, 1 bottom.
    void Place(const Rect& r, float alignX, float alignY);
};

} // namespace engine
