/*
 * Answers each query from a small cache that holds a result beside a copy of the inputs it was
 * made from, and recomputes when they differ. Layout asks fontSizeUsed for the size, takes the
 * glyphs from ParsedAt, then breaks and places the lines. The preferred sizes go another way: they
 * measure at fontSize, whatever auto sizing chose. The const queries write these caches, so calls
 * on one label from several threads need locking outside.
 */
#include "engine/ui/TextLabel.h"

#include "engine/ui/FontMetrics.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

// A field that changes the parsed glyphs or their metrics must be added here, in Inputs and in
// TakeInputs together, or stale results are served. Numbers are compared before the strings, so
// many changes are noticed cheaply. Size, wrap width and rectangle are compared by each cache
// itself.
bool TextLabel::SameInputs(const Inputs& in) const {
    return in.metrics == FontMetrics::generation() && in.fontStyle == fontStyle && in.richText == richText &&
           in.color[0] == color.r && in.color[1] == color.g && in.color[2] == color.b && in.color[3] == color.a &&
           in.text == text && in.font == font;
}

void TextLabel::TakeInputs(Inputs& in) const {
    in.text = text;
    in.font = font;
    in.fontStyle = fontStyle;
    in.color[0] = color.r;
    in.color[1] = color.g;
    in.color[2] = color.b;
    in.color[3] = color.a;
    in.richText = richText;
    in.metrics = FontMetrics::generation();
}

std::vector<RichGlyph> TextLabel::Parse(float size) const {
    RichTextStyle base;
    base.color = color;
    base.size = size;
    base.bold = fontStyle == FontStyles::Bold || fontStyle == FontStyles::BoldItalic;
    base.italic = fontStyle == FontStyles::Italic || fontStyle == FontStyles::BoldItalic;
    return RichText::Parse(text, base, richText);
}

// Holds one size at a time: asking for another size replaces the vector that earlier references
// point to.
const std::vector<RichGlyph>& TextLabel::ParsedAt(float size) const {
    if (parsed_.size != size || !SameInputs(parsed_.in)) {
        parsed_.glyphs = Parse(size);
        parsed_.size = size;
        TakeInputs(parsed_.in);
    }
    return parsed_.glyphs;
}

// The glyphs at the set size: the drawn ones unless auto sizing fitted another size (those are
// not replaced, so what glyphs() handed out stays valid).
std::vector<RichGlyph> TextLabel::AtFontSize() const {
    if (parsed_.size == fontSize && SameInputs(parsed_.in)) return parsed_.glyphs;
    return Parse(fontSize);
}

std::string TextLabel::GetParsedText() const { return RichText::ParsedText(Parse(fontSize)); }

TextInfo TextLabel::textInfo() const {
    const auto& g = glyphs();
    TextInfo info;
    info.characterCount = static_cast<int>(g.size());
    info.spriteCount =
        static_cast<int>(std::count_if(g.begin(), g.end(), [](const RichGlyph& x) { return x.sprite >= 0; }));
    info.lineCount = static_cast<int>(Layout().lines.size());
    return info;
}

int TextLabel::visibleCharacterCount() const {
    // A negative limit shows nothing, and one beyond the text shows all of it.
    return std::clamp(maxVisibleCharacters, 0, static_cast<int>(glyphs().size()));
}

float TextLabel::WrapWidth() const {
    if (!enableWordWrapping) return 0.f;
    RectTransform* rt = rectTransform();
    return rt ? rt->rect().width : 0.f;
}

// Trial sizes go through Parse, not ParsedAt, so the search leaves the cached glyphs alone.
float TextLabel::FitSize(const Rect& r, float wrap) const {
    float lo = std::min(fontSizeMin, fontSizeMax), hi = std::max(fontSizeMin, fontSizeMax);
    auto fits = [&](float size) {
        // Tag sizes scale with the fitted size as the base does.
        TextLayout l = TextLayout::Compute(Parse(size), font, size, wrap);
        return l.height <= r.height + 1e-3f && l.width <= r.width + 1e-3f;
    };
    // The two ends are tried first: the largest size wins outright if it fits, and the smallest is
    // returned even when it overflows.
    if (fits(hi)) return hi;
    if (!fits(lo)) return lo;
    // Bisection with lo fitting and hi not. For 18 to 72 the gap of 54 falls below 0.01 after 13
    // halvings; the cap of 20 bounds the work for very wide ranges.
    for (int i = 0; i < 20 && hi - lo > 0.01f; ++i) {
        float mid = (lo + hi) * 0.5f;
        (fits(mid) ? lo : hi) = mid;
    }
    // Rounds down to hundredths, since rounding up could pass the largest size found to fit.
    return std::floor(lo * 100.f) / 100.f;
}

float TextLabel::fontSizeUsed() const {
    if (!enableAutoSizing) return fontSize;
    RectTransform* rt = rectTransform();
    if (!rt) return fontSize;
    Rect r = rt->rect();
    const float wrap = enableWordWrapping ? r.width : 0.f;
    Fitted& f = fitted_;
    // The rectangle's position is not compared, as only its width and height affect the fit.
    if (!f.valid || f.fontSize != fontSize || f.min != fontSizeMin || f.max != fontSizeMax || f.width != r.width ||
        f.height != r.height || f.wrap != wrap || !SameInputs(f.in)) {
        f.value = FitSize(r, wrap);
        f.fontSize = fontSize;
        f.min = fontSizeMin;
        f.max = fontSizeMax;
        f.width = r.width;
        f.height = r.height;
        f.wrap = wrap;
        TakeInputs(f.in);
        f.valid = true;
    }
    return f.value;
}

const std::vector<RichGlyph>& TextLabel::glyphs() const { return ParsedAt(fontSizeUsed()); }

const TextLayout& TextLabel::Layout() const {
    const float size = fontSizeUsed();
    RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect{};
    const float wrap = enableWordWrapping && rt ? r.width : 0.f;
    // Here the position does count, because Place writes line coordinates in the rectangle's
    // space: a label that merely moves is laid out again.
    Placed& p = placed_;
    if (!p.valid || p.size != size || p.wrap != wrap || p.alignment != alignment || p.rect.x != r.x ||
        p.rect.y != r.y || p.rect.width != r.width || p.rect.height != r.height || !SameInputs(p.in)) {
        p.layout = TextLayout::Compute(ParsedAt(size), font, size, wrap);
        int a = static_cast<int>(alignment);
        // BottomLeft is 6: 6 % 3 = 0 gives 0 (left) and 6 / 3 = 2 gives 1 (bottom). Without a
        // RectTransform the lines keep x and baseline at 0.
        if (rt) p.layout.Place(r, static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f);
        p.size = size;
        p.wrap = wrap;
        p.alignment = alignment;
        p.rect = r;
        TakeInputs(p.in);
        p.valid = true;
    }
    return p.layout;
}

float TextLabel::preferredWidth() const {
    Measured& m = preferredWidth_;
    if (!m.valid || m.size != fontSize || !SameInputs(m.in)) {
        // A wrap width of 0 turns wrapping off, so this is the widest line between explicit line
        // feeds.
        m.value = TextLayout::Compute(AtFontSize(), font, fontSize, 0.f).width;
        m.size = fontSize;
        TakeInputs(m.in);
        m.valid = true;
    }
    return m.value;
}

float TextLabel::preferredHeight() const {
    // The height depends on the current width, so the wrap width is part of what the cached value
    // is checked against.
    const float wrap = WrapWidth();
    Measured& m = preferredHeight_;
    if (!m.valid || m.size != fontSize || m.wrap != wrap || !SameInputs(m.in)) {
        m.value = TextLayout::Compute(AtFontSize(), font, fontSize, wrap).height;
        m.size = fontSize;
        m.wrap = wrap;
        TakeInputs(m.in);
        m.valid = true;
    }
    return m.value;
}

} // namespace engine
