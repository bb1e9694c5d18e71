#pragma once
// The rich text label: text in a font set at a size, wrapped in its rectangle, optionally sized
// down (or up) to fit between fontSizeMin and fontSizeMax, with colour, bold, italic, size tags
// and inline icons (<sprite=N>, each one character). maxVisibleCharacters shows only the first
// code points (typing effects). Everything is derived from the fields when asked.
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

    std::vector<RichGlyph> glyphs() const { return Parse(fontSizeUsed()); }
    // The lines at the drawn size, wrapped and aligned in the current rectangle.
    TextLayout Layout() const;

    float preferredWidth() const override;
    float preferredHeight() const override;
    void ForceMeshUpdate() {}

private:
    std::vector<RichGlyph> Parse(float size) const;
    float WrapWidth() const;
};

} // namespace engine
