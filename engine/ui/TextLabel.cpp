#include "engine/ui/TextLabel.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

std::vector<RichGlyph> TextLabel::Parse(float size) const {
    RichTextStyle base;
    base.color = color;
    base.size = size;
    base.bold = fontStyle == FontStyles::Bold || fontStyle == FontStyles::BoldItalic;
    base.italic = fontStyle == FontStyles::Italic || fontStyle == FontStyles::BoldItalic;
    return RichText::Parse(text, base, richText);
}

std::string TextLabel::GetParsedText() const { return RichText::ParsedText(Parse(fontSize)); }

TextInfo TextLabel::textInfo() const {
    auto g = Parse(fontSizeUsed());
    TextInfo info;
    info.characterCount = static_cast<int>(g.size());
    info.spriteCount = static_cast<int>(std::count_if(g.begin(), g.end(), [](const RichGlyph& x) { return x.sprite >= 0; }));
    info.lineCount = static_cast<int>(TextLayout::Compute(g, font, fontSizeUsed(), WrapWidth()).lines.size());
    return info;
}

int TextLabel::visibleCharacterCount() const {
    return std::clamp(maxVisibleCharacters, 0, textInfo().characterCount);
}

float TextLabel::WrapWidth() const {
    if (!enableWordWrapping) return 0.f;
    RectTransform* rt = rectTransform();
    return rt ? rt->rect().width : 0.f;
}

float TextLabel::fontSizeUsed() const {
    if (!enableAutoSizing) return fontSize;
    RectTransform* rt = rectTransform();
    if (!rt) return fontSize;
    Rect r = rt->rect();
    float lo = std::min(fontSizeMin, fontSizeMax), hi = std::max(fontSizeMin, fontSizeMax);
    auto fits = [&](float size) {
        // Tag sizes scale with the fitted size as the base does.
        TextLayout l = TextLayout::Compute(Parse(size), font, size, WrapWidth());
        return l.height <= r.height + 1e-3f && l.width <= r.width + 1e-3f;
    };
    if (fits(hi)) return hi;
    if (!fits(lo)) return lo;
    for (int i = 0; i < 20 && hi - lo > 0.01f; ++i) {
        float mid = (lo + hi) * 0.5f;
        (fits(mid) ? lo : hi) = mid;
    }
    return std::floor(lo * 100.f) / 100.f;
}

TextLayout TextLabel::Layout() const {
    float size = fontSizeUsed();
    TextLayout layout = TextLayout::Compute(Parse(size), font, size, WrapWidth());
    int a = static_cast<int>(alignment);
    if (RectTransform* rt = rectTransform()) layout.Place(rt->rect(), static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f);
    return layout;
}

float TextLabel::preferredWidth() const { return TextLayout::Compute(Parse(fontSize), font, fontSize, 0.f).width; }

float TextLabel::preferredHeight() const { return TextLayout::Compute(Parse(fontSize), font, fontSize, WrapWidth()).height; }

} // namespace engine
