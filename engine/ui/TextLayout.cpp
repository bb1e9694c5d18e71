/*
 * Turns styled glyphs into lines in two steps. Compute looks up each glyph's advance, finds where
 * lines may break, and walks the glyphs once, closing a line at a line feed or when the next glyph
 * would pass the wrap width. Place then gives the finished lines their positions and can be called
 * again for another rectangle without breaking the text anew.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/FontMetrics.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unicode/ubrk.h>
#include <unicode/utf16.h>

namespace engine {
namespace {

// The no-break space is not listed, so it counts as visible in line widths and can trigger a wrap.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

struct BreakIteratorClose {
    void operator()(UBreakIterator* it) const { ubrk_close(it); }
};

// One line-break iterator per thread, opened once and pointed at each text in turn.
UBreakIterator* LineBreaker() {
    // If opening fails, the null result is kept for the life of the thread, and each call there
    // uses the fallback rule.
    thread_local std::unique_ptr<UBreakIterator, BreakIteratorClose> it = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<UBreakIterator, BreakIteratorClose> opened(ubrk_open(UBRK_LINE, "", nullptr, 0, &status));
        if (U_FAILURE(status)) opened.reset();
        return opened;
    }();
    return it.get();
}

// breakAfter[i]: a line may end after glyph i. The Unicode line-breaking rules through ICU: after
// spaces and between ideographs, Thai words found by dictionary, never before a closing mark or
// a full stop of CJK, never at a no-break space. Icons count as objects. Without ICU the old
// rule: after blanks and around wide characters.
std::vector<char> BreakOpportunities(const std::vector<RichGlyph>& glyphs) {
    const std::size_t n = glyphs.size();
    std::vector<char> after(n, 0);
    // ICU reads this buffer in place, so it must stay unchanged until the walk over the boundaries
    // ends.
    std::u16string text;
    // Maps glyphs to UTF-16 offsets, with one extra entry for the end. Glyphs a, U+1F600, b start
    // at 0, 1 and 3, and the end is 4; a boundary at 3 equals start[2], so it marks glyph 1.
    std::vector<int32_t> start(n + 1);
    for (std::size_t i = 0; i < n; ++i) {
        start[i] = static_cast<int32_t>(text.size());
        char32_t c = glyphs[i].sprite >= 0 ? U'\uFFFC' : glyphs[i].codePoint;
        // Surrogates and values past the Unicode range cannot be written as valid UTF-16, so they
        // are replaced; each glyph still gets its own entry in start.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = U'\uFFFD';
        if (c >= 0x10000) {
            text.push_back(static_cast<char16_t>(U16_LEAD(c)));
            text.push_back(static_cast<char16_t>(U16_TRAIL(c)));
        } else {
            text.push_back(static_cast<char16_t>(c));
        }
    }
    start[n] = static_cast<int32_t>(text.size());
    UBreakIterator* it = LineBreaker();
    UErrorCode status = U_ZERO_ERROR;
    if (it && n > 0)
        ubrk_setText(it, reinterpret_cast<const UChar*>(text.data()), static_cast<int32_t>(text.size()), &status);
    if (!it || U_FAILURE(status)) {
        for (std::size_t i = 0; i < n; ++i) {
            const char32_t c = glyphs[i].codePoint;
            const bool nextWide =
                i + 1 < n && Utf8::IsWide(glyphs[i + 1].codePoint) && !IsSpace(glyphs[i + 1].codePoint);
            after[i] = IsSpace(c) || (Utf8::IsWide(c) && !IsSpace(c)) || nextWide;
        }
        return after;
    }
    // Boundaries come in text order; walk the glyphs alongside.
    std::size_t g = 0;
    for (int32_t b = ubrk_following(it, 0); b != UBRK_DONE; b = ubrk_next(it)) {
        while (g < n && start[g + 1] < b) ++g;
        if (g < n && start[g + 1] == b) after[g] = 1;
    }
    return after;
}

} // namespace

TextLayout TextLayout::Compute(const std::vector<RichGlyph>& glyphs, std::string_view fontSet, float baseSize,
                               float wrapWidth, float lineSpacing) {
    const FontMetrics& fm = FontMetrics::current();
    bool wrap = wrapWidth > 0.f && std::isfinite(wrapWidth);
    TextLayout out;
    out.glyphX.assign(glyphs.size(), 0.f);
    std::vector<float> advance(glyphs.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const auto& g = glyphs[i];
        if (g.codePoint == U'\n')
            advance[i] = 0.f;
        else if (g.sprite >= 0)
            advance[i] = g.size;
        else
            advance[i] = fm.Advance(g.codePoint, fontSet, g.size);
    }

    // Closes the glyphs from first up to, but not including, end: sets their left edges and adds
    // the line to the totals.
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
            // Trailing blanks advance x but not visibleEnd, so they do not shift centred or
            // right-aligned lines.
            if (!IsSpace(glyphs[ui].codePoint) && glyphs[ui].codePoint != U'\n') visibleEnd = x;
            maxSize = std::max(maxSize, glyphs[ui].size);
        }
        // A line with no glyphs, such as the one after a final line feed, takes its height from
        // the base size.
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
    const std::vector<char> breakAfter = wrap ? BreakOpportunities(glyphs) : std::vector<char>(glyphs.size(), 0);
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
        // Blanks never start a wrap; they hang past the edge. Requiring i > lineStart puts at
        // least one glyph on each line, however narrow the width. With advances of 10 and a width
        // of 25, "ab cd" reaches x = 30 after the blank, so c closes "ab " (width 20) and opens
        // the next line.
        if (wrap && !IsSpace(c) && i > lineStart && x + advance[ui] > wrapWidth + 1e-3f) {
            int cut = lastBreak;
            // With the same numbers "abcd" has no break before c, so it is cut after b.
            if (cut < lineStart) cut = i - 1; // the word alone is too long
            finish(lineStart, cut + 1);
            lineStart = cut + 1;
            x = 0.f;
            // Glyphs after the cut move to the new line, so its width so far is summed again.
            for (int k = lineStart; k < i; ++k) x += advance[static_cast<std::size_t>(k)];
            lastBreak = -1;
            for (int k = lineStart; k < i; ++k)
                if (breakAfter[static_cast<std::size_t>(k)]) lastBreak = k;
        }
        x += advance[ui];
        if (breakAfter[ui]) lastBreak = i;
    }
    // A final line feed opens one more, empty line: "a\n" gives two, the second with firstGlyph
    // equal to the glyph count. Empty text gives no lines and height 0.
    if (lineStart < n || (n > 0 && glyphs.back().codePoint == U'\n')) finish(lineStart, n);
    return out;
}

void TextLayout::Place(const Rect& r, float alignX, float alignY) {
    // y grows upwards, so lines are placed from yMax down. For a rectangle 100 high and text 40
    // high, alignY 0.5 starts 30 below the top; text 140 high starts 20 above it and overflows
    // equally at both ends.
    float top = r.yMax() - (r.height - height) * alignY;
    for (auto& line : lines) {
        line.x = r.xMin() + (r.width - line.width) * alignX;
        line.baseline = top - line.ascent;
        top -= line.height;
    }
}

} // namespace engine
