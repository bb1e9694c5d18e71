#pragma once
// Parses a label's rich text into styled code points: <color=#rrggbb[aa]> or <color=name>,
// <b>, <i>, <size=N|N%|+N|-N> with their closing tags, <br>, and <sprite=N> (an inline icon that
// counts as one character). Other well-formed formatting tags of the engine's label are
// consumed without effect; anything else stays as literal text.
#include "engine/core/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct RichGlyph {
    char32_t codePoint = 0;
    Color color = Color::white();
    float size = 0.f;
    bool bold = false;
    bool italic = false;
    int sprite = -1; // the icon's index for <sprite=N>, else -1
};

struct RichTextStyle {
    Color color = Color::white();
    float size = 36.f;
    bool bold = false;
    bool italic = false;
};

class RichText {
public:
    // With richText false every character is literal.
    static std::vector<RichGlyph> Parse(std::string_view utf8, const RichTextStyle& base, bool richText = true);
    // The text without tags (icons are left out).
    static std::string ParsedText(const std::vector<RichGlyph>& glyphs);
};

} // namespace engine
