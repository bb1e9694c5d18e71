#pragma once
// The rich text label: text in a font set at a size, wrapped in its rectangle, optionally sized
// down (or up) to fit between fontSizeMin and fontSizeMax, with colour, bold, italic, size tags
// and inline icons (<sprite=N>, each one character). maxVisibleCharacters shows only the first
// code points (typing effects). Everything is derived from the fields when asked; the parsed
// glyphs, the fitted size and the layout are kept until a field they depend on (or the rectangle,
// or the installed font metrics) changes, so layout and drawing share one computation.
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAlignmentOptions.h"
#include "engine/ui/TextLayout.h"

#include <string>
#include <vector>

namespace engine {

enum class FontStyles { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

struct TextInfo {
    int characterCount = 0; // code points after tags, icons and line feeds included
    int spriteCount = 0;
    int lineCount = 0;
};

class TextLabel : public Graphic {
public:
    std::string text;
    // The font set (one per script) the window draws with, by name.
    std::string font = "Default";
    float fontSize = 36.f;
    FontStyles fontStyle = FontStyles::Normal;
    TextAlignmentOptions alignment = TextAlignmentOptions::TopLeft;
    bool enableWordWrapping = true;
    bool enableAutoSizing = false;
    float fontSizeMin = 18.f;
    float fontSizeMax = 72.f;
    bool richText = true;
    int maxVisibleCharacters = 99999;
    // The font material (outline, shadow) by index into the font set's materials.
    int fontMaterialIndex = 0;
    // The sprite sheet inline icons come from.
    std::string spriteAsset;

    void SetText(std::string value) { text = std::move(value); }
    std::string GetParsedText() const;
    TextInfo textInfo() const;
    // The size actually drawn: fontSize, or the fitted size with auto sizing.
    float fontSizeUsed() const;
    // Visible code points: the character count capped by maxVisibleCharacters.
    int visibleCharacterCount() const;

    // Both stay valid until the label is changed or asked again after a change.
    const std::vector<RichGlyph>& glyphs() const;
    // The lines at the drawn size, wrapped and aligned in the current rectangle.
    const TextLayout& Layout() const;

    float preferredWidth() const override;
    float preferredHeight() const override;
    void ForceMeshUpdate() {}

private:
    // What every derived value depends on; the cached values say which inputs they were made from.
    struct Inputs {
        std::string text;
        std::string font;
        FontStyles fontStyle = FontStyles::Normal;
        float color[4] = {};
        bool richText = true;
        unsigned metrics = 0;
    };
    bool SameInputs(const Inputs& in) const;
    void TakeInputs(Inputs& in) const;

    std::vector<RichGlyph> Parse(float size) const;
    const std::vector<RichGlyph>& ParsedAt(float size) const;
    std::vector<RichGlyph> AtFontSize() const;
    float WrapWidth() const;
    float FitSize(const Rect& r, float wrap) const;

    struct Parsed {
        Inputs in;
        float size = -1.f;
        std::vector<RichGlyph> glyphs;
    };
    struct Fitted {
        Inputs in;
        bool valid = false;
        float fontSize = 0.f, min = 0.f, max = 0.f, width = 0.f, height = 0.f, wrap = 0.f;
        float value = 0.f;
    };
    struct Placed {
        Inputs in;
        bool valid = false;
        float size = 0.f, wrap = 0.f;
        Rect rect;
        TextAlignmentOptions alignment = TextAlignmentOptions::TopLeft;
        TextLayout layout;
    };
    struct Measured {
        Inputs in;
        bool valid = false;
        float size = 0.f, wrap = 0.f;
        float value = 0.f;
    };
    mutable Parsed parsed_;
    mutable Fitted fitted_;
    mutable Placed placed_;
    mutable Measured preferredWidth_;
    mutable Measured preferredHeight_;
};

} // namespace engine
