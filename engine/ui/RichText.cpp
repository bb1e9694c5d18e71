/*
 * Turns a UTF-8 label into a flat list of styled glyphs and can turn that list back into plain
 * text. Parse walks the decoded code points and passes whatever stands between a '<' and its '>'
 * to ApplyTag. ApplyTag changes the open styles in State, appends a glyph of its own, or refuses,
 * and a refused '<' is kept as an ordinary character. Each glyph copies the style in force when it
 * is added, so later tags don't affect it.
 */
#include "engine/ui/RichText.h"

#include "engine/core/Culture.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Strips one matching pair of quotes. The size test keeps a lone quote from counting as both ends,
// and mismatched quotes stay in the value.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Tags the engine's label knows but that change nothing measured here.
bool IsInertTag(const std::string& name) {
    static const char* const kNames[] = {"u",         "s",         "mark",        "align",      "font",     "alpha",
                                         "material",  "voffset",   "line-height", "cspace",     "mspace",   "nobr",
                                         "lowercase", "uppercase", "smallcaps",   "sup",        "sub",      "indent",
                                         "pos",       "width",     "style",       "link",       "gradient", "rotate",
                                         "margin",    "allcaps",   "font-weight", "line-indent"};
    return std::any_of(std::begin(kNames), std::end(kNames), [&](const char* n) { return name == n; });
}

// The styles open at the current point. The back of each vector is the innermost value, and an
// empty vector means the base style applies. Bold and italic are nesting counts, so in
// <b><b>x</b>y</b> the y is still bold.
struct State {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0, italic = 0;
};

// Applies the tag between '<' and '>'; false when it is not a tag we consume.
bool ApplyTag(std::string_view body, State& st, const RichTextStyle& base, std::vector<RichGlyph>& out) {
    if (body.empty()) return false;
    bool closing = body.front() == '/';
    if (closing) body.remove_prefix(1);
    auto eq = body.find('=');
    // The name ends at the first '=' or space. A search that finds nothing gives npos, the largest
    // value, so min picks the other one: "color=red" gives "color" and "sprite index=3" gives
    // "sprite".
    std::string name = Lower(body.substr(0, std::min(eq, body.find(' '))));
    std::string_view value = eq == std::string_view::npos ? std::string_view{} : Unquote(body.substr(eq + 1));
    if (closing) {
        if (eq != std::string_view::npos) return false;
        if (name == "color") {
            // A closing tag without an opening one is still consumed, with no effect. Colours and
            // sizes have separate stacks, so their tags may overlap without closing each other.
            if (!st.colors.empty()) st.colors.pop_back();
        } else if (name == "size") {
            if (!st.sizes.empty()) st.sizes.pop_back();
        } else if (name == "b") {
            st.bold = std::max(0, st.bold - 1);
        } else if (name == "i") {
            st.italic = std::max(0, st.italic - 1);
        } else if (!IsInertTag(name)) {
            return false;
        }
        return true;
    }
    if (name == "b" && value.empty()) return ++st.bold, true;
    if (name == "i" && value.empty()) return ++st.italic, true;
    if (name == "br" && value.empty()) {
        RichGlyph g;
        g.codePoint = U'\n';
        g.color = st.colors.empty() ? base.color : st.colors.back();
        g.size = st.sizes.empty() ? base.size : st.sizes.back();
        out.push_back(g);
        return true;
    }
    if (name == "color") {
        Color c;
        if (!Color::TryParseHtmlString(value, c)) return false;
        st.colors.push_back(c);
        return true;
    }
    if (name == "size") {
        float current = st.sizes.empty() ? base.size : st.sizes.back();
        std::string_view v = value;
        bool percent = !v.empty() && v.back() == '%';
        if (percent) v.remove_suffix(1);
        bool relative = !v.empty() && (v.front() == '+' || v.front() == '-');
        // The '+' is dropped before parsing, while a '-' stays and makes n negative, so current +
        // n serves both directions.
        if (!v.empty() && v.front() == '+') v.remove_prefix(1);
        float n = 0.f;
        if (!Culture::TryParseFloat(v, n)) return false;
        // A percentage is taken from the base size, not the enclosing one: with base 36, 50% gives
        // 18 even inside <size=20>, where +4 gives 24. The percent sign wins over a leading '+'.
        float size = percent ? base.size * n / 100.f : relative ? current + n : n;
        st.sizes.push_back(std::max(0.f, size));
        return true;
    }
    if (name == "sprite") {
        // <sprite=N> or <sprite index=N>
        std::string_view v = value;
        if (eq == std::string_view::npos) return false;
        // Lowercasing works byte by byte and keeps the length, so a position found in the lowered
        // copy is valid in body.
        if (auto at = Lower(body).find("index="); at != std::string::npos) v = Unquote(body.substr(at + 6));
        int index = 0;
        if (!Culture::TryParseInt(v, index) || index < 0) return false;
        RichGlyph g;
        g.codePoint = 0xE000; // a private-use stand-in
        g.sprite = index;
        // Icons ignore the open colour tags but follow the open size.
        g.color = Color::white();
        g.size = st.sizes.empty() ? base.size : st.sizes.back();
        out.push_back(g);
        return true;
    }
    return IsInertTag(name);
}

} // namespace

std::vector<RichGlyph> RichText::Parse(std::string_view utf8, const RichTextStyle& base, bool richText) {
    std::u32string cps = Utf8::Decode(utf8);
    std::vector<RichGlyph> out;
    // A consumed tag is longer than the one glyph it can add, so the output never outgrows this
    // reservation.
    out.reserve(cps.size());
    State st;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        char32_t c = cps[i];
        if (richText && c == U'<') {
            auto close = cps.find(U'>', i + 1);
            auto nextOpen = cps.find(U'<', i + 1);
            // The '>' must come before the next '<'. In "1 < 2 <b>x" the first '<' fails this and
            // stays literal, and <b> is still recognised when the scan gets there.
            if (close != std::u32string::npos && (nextOpen == std::u32string::npos || nextOpen > close)) {
                std::string body = Utf8::Encode(std::u32string_view(cps).substr(i + 1, close - i - 1));
                if (ApplyTag(body, st, base, out)) {
                    // The loop's increment then steps past the '>'.
                    i = close;
                    continue;
                }
            }
        }
        RichGlyph g;
        g.codePoint = c;
        g.color = st.colors.empty() ? base.color : st.colors.back();
        g.size = st.sizes.empty() ? base.size : st.sizes.back();
        g.bold = base.bold || st.bold > 0;
        g.italic = base.italic || st.italic > 0;
        out.push_back(g);
    }
    return out;
}

std::string RichText::ParsedText(const std::vector<RichGlyph>& glyphs) {
    std::string out;
    for (const auto& g : glyphs)
        if (g.sprite < 0) Utf8::Append(out, g.codePoint);
    return out;
}

} // namespace engine
