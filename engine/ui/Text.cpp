#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<RichGlyph> Text::Parse() const {
    RichTextStyle base;
    base.color = color;
    base.size = static_cast<float>(fontSize);
    return RichText::Parse(text, base, supportRichText);
}

TextLayout Text::Layout() const {
    RectTransform* rt = rectTransform();
    float wrap = horizontalOverflow == HorizontalWrapMode::Wrap && rt ? rt->rect().width : 0.f;
    TextLayout layout = TextLayout::Compute(Parse(), font, static_cast<float>(fontSize), wrap);
    int a = static_cast<int>(alignment);
    if (rt) layout.Place(rt->rect(), static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f);
    return layout;
}

float Text::preferredWidth() const { return TextLayout::Compute(Parse(), font, static_cast<float>(fontSize), 0.f).width; }

float Text::preferredHeight() const { return Layout().height; }

} // namespace engine
