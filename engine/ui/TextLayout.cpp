#include "engine/ui/TextLayout.h"

#include "engine/ui/FontMetrics.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

} // namespace

TextLayout TextLayout::Compute(const std::vector<RichGlyph>& glyphs, std::string_view fontSet, float baseSize, float wrapWidth,
                              float lineSpacing) {
    const FontMetrics& fm = FontMetrics::current();
    bool wrap = wrapWidth > 0.f && std::isfinite(wrapWidth);
    TextLayout out;
    out.glyphX.assign(glyphs.size(), 0.f);
    std::vector<float> advance(glyphs.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const auto& g = glyphs[i];
        if (g.codePoint == U'\n') advance[i] = 0.f;
        else if (g.sprite >= 0) advance[i] = g.size;
        else advance[i] = fm.Advance(g.codePoint, fontSet, g.size);
    }

    auto finish = [&](int first, int end) {
        TextLine line;
        line.firstGlyph = first;
        line.glyphCount = end - first;
        float x = 0.f, visibleEnd = 0.f;
        float maxSize = 0.f;
        for (int i = first; i < end; ++i) {
            auto ui = static_cast<std::size_t>(i);
            out.glyphX[ui] = x;
            x += advance[ui];
            if (!IsSpace(glyphs[ui].codePoint) && glyphs[ui].codePoint != U'\n') visibleEnd = x;
            maxSize = std::max(maxSize, glyphs[ui].size);
        }
        if (maxSize <= 0.f) maxSize = baseSize;
        FontMeasure m = fm.Measure({}, fontSet, maxSize);
        line.width = visibleEnd;
        line.height = m.lineHeight * lineSpacing;
        line.ascent = m.ascent;
        out.width = std::max(out.width, line.width);
        out.height += line.height;
        out.lines.push_back(line);
    };

    int n = static_cast<int>(glyphs.size());
    int lineStart = 0;
    float x = 0.f;
    int lastBreak = -1; // a line may end after this glyph
    for (int i = 0; i < n; ++i) {
        auto ui = static_cast<std::size_t>(i);
        char32_t c = glyphs[ui].codePoint;
        if (c == U'\n') {
            finish(lineStart, i + 1);
            lineStart = i + 1;
            x = 0.f;
            lastBreak = -1;
            continue;
        }
        bool wide = Utf8::IsWide(c) && !IsSpace(c);
        if (wrap && !IsSpace(c) && i > lineStart && x + advance[ui] > wrapWidth + 1e-3f) {
            // A break before a wide character is always allowed.
            int breakAfter = wide ? i - 1 : lastBreak;
            if (breakAfter < lineStart) breakAfter = i - 1; // the word alone is too long
            finish(lineStart, breakAfter + 1);
            lineStart = breakAfter + 1;
            x = 0.f;
            for (int k = lineStart; k < i; ++k) x += advance[static_cast<std::size_t>(k)];
            lastBreak = -1;
        }
        x += advance[ui];
        if (IsSpace(c) || wide) lastBreak = i;
    }
    if (lineStart < n || (n > 0 && glyphs.back().codePoint == U'\n')) finish(lineStart, n);
    return out;
}

void TextLayout::Place(const Rect& r, float alignX, float alignY) {
    float top = r.yMax() - (r.height - height) * alignY;
    for (auto& line : lines) {
        line.x = r.xMin() + (r.width - line.width) * alignX;
        line.baseline = top - line.ascent;
        top -= line.height;
    }
}

} // namespace engine
