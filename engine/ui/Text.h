#pragma once
// The classic label: text in a font at a size, aligned in its rectangle, wrapping or
// overflowing horizontally, with the basic rich text tags (colour, bold, italic, size).
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

#include <string>

namespace engine {

class Text : public Graphic {
public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    std::string text;
    std::string font = "Default";
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool supportRichText = true;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    float lineSpacing = 1.f;

    // The lines at the drawn size, aligned in the rectangle; with Truncate, only the lines that fit.
    TextLayout Layout() const;
    // fontSize, or with best fit the largest whole size in the range that fits the rectangle.
    int fontSizeUsed() const;
    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    std::vector<RichGlyph> Parse(int size) const;
    float WrapWidth() const;
};

} // namespace engine
