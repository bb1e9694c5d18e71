/*
 * Every query here parses and measures the text again, with nothing cached between calls.
 * fontSizeUsed picks the size, Parse styles the text at that size, and Layout measures the lines,
 * cuts those that do not fit and only then places the rest.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

std::vector<RichGlyph> Text::Parse(int size) const {
    RichTextStyle base;
    base.color = color;
    base.size = static_cast<float>(size);
    return RichText::Parse(text, base, supportRichText);
}

float Text::WrapWidth() const {
    RectTransform* rt = rectTransform();
    return horizontalOverflow == HorizontalWrapMode::Wrap && rt ? rt->rect().width : 0.f;
}

int Text::fontSizeUsed() const {
    RectTransform* rt = rectTransform();
    if (!resizeTextForBestFit || !rt) return fontSize;
    Rect r = rt->rect();
    // Limits given in the wrong order are swapped rather than rejected.
    int lo = std::min(resizeTextMinSize, resizeTextMaxSize), hi = std::max(resizeTextMinSize, resizeTextMaxSize);
    auto fits = [&](int size) {
        TextLayout l = TextLayout::Compute(Parse(size), font, static_cast<float>(size), WrapWidth(), lineSpacing);
        return l.height <= r.height + 1e-3f && l.width <= r.width + 1e-3f;
    };
    // When even the smallest size overflows it is returned anyway; past this point lo is a size
    // that fits.
    if (!fits(lo)) return lo;
    while (lo < hi) {
        // Rounding up keeps mid above lo, so the search ends: with lo 10 and hi 11, mid is 11, not
        // 10 again.
        int mid = lo + (hi - lo + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

TextLayout Text::Layout() const {
    int size = fontSizeUsed();
    TextLayout layout = TextLayout::Compute(Parse(size), font, static_cast<float>(size), WrapWidth(), lineSpacing);
    RectTransform* rt = rectTransform();
    if (!rt) return layout;
    Rect r = rt->rect();
    if (verticalOverflow == VerticalWrapMode::Truncate) {
        // Lines are dropped before Place, which aligns vertically by the height that remains.
        float used = 0.f;
        std::size_t keep = 0;
        while (keep < layout.lines.size() && used + layout.lines[keep].height <= r.height + 1e-3f)
            used += layout.lines[keep++].height;
        layout.lines.resize(keep);
        layout.height = used;
    }
    // Anchors run in rows of three: MiddleRight is 5, so 5 % 3 = 2 gives 1 (right) and 5 / 3 = 1
    // gives 0.5 (middle).
    int a = static_cast<int>(alignment);
    layout.Place(r, static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f);
    return layout;
}

float Text::preferredWidth() const {
    return TextLayout::Compute(Parse(fontSize), font, static_cast<float>(fontSize), 0.f, lineSpacing).width;
}

float Text::preferredHeight() const {
    return TextLayout::Compute(Parse(fontSize), font, static_cast<float>(fontSize), WrapWidth(), lineSpacing).height;
}

} // namespace engine
