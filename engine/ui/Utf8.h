#pragma once
// UTF-8 text as code points: what labels count, wrap and limit. Malformed bytes read as U+FFFD.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class Utf8 {
public:
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view codePoints);
    static void Append(std::string& out, char32_t codePoint);
    static std::size_t CodePointCount(std::string_view text) { return Decode(text).size(); }
    // The first `count` code points of text.
    static std::string Prefix(std::string_view text, std::size_t count);
    // East Asian wide characters (CJK ideographs, kana, hangul, full-width forms).
    static bool IsWide(char32_t c);
};

} // namespace engine
