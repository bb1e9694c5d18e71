/*
 * Converts colours between float channels, 8-bit pixels and HTML-style text. The text routes pass
 * through Rgba8 in both directions, so a colour written out and read back is exact only to a 255th
 * per channel. Parsing tries the name table when there is no leading '#', and otherwise reads hex
 * digits.
 */
#include "engine/core/Color.h"

#include "engine/core/Mathf.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {

Color Color::Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Color Color::LerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Color::FromRgba8(Rgba8 p) { return {p.r / 255.f, p.g / 255.f, p.b / 255.f, p.a / 255.f}; }

namespace {
// Clamping comes first so that the product stays within 0 to 255 and fits the byte: 0.2 gives 51,
// and 1.7 gives 255.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(v) * 255.f)); }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Named {
    std::string_view name;
    Rgba8 rgba;
};
// Names must be lower case here, because the parser folds only the input text. Some differ from
// the constants of the same name in Color: "green" is 0,128,0 here, while Color::green() has a
// full green channel.
constexpr std::array<Named, 22> kNames{{
    {"red", {255, 0, 0, 255}},       {"cyan", {0, 255, 255, 255}},        {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},  {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},  {"lime", {0, 255, 0, 255}},          {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}}, {"silver", {192, 192, 192, 255}},    {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},  {"black", {0, 0, 0, 255}},           {"orange", {255, 165, 0, 255}},
    {"brown", {165, 42, 42, 255}},   {"maroon", {128, 0, 0, 255}},        {"green", {0, 128, 0, 255}},
    {"olive", {128, 128, 0, 255}},   {"navy", {0, 0, 128, 255}},          {"teal", {0, 128, 128, 255}},
    {"magenta", {255, 0, 255, 255}},
}};

std::string Hex2(std::uint8_t v) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[v >> 4], kDigits[v & 15]};
}
} // namespace

Rgba8 Color::ToRgba8() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

bool Color::TryParseHtmlString(std::string_view text, Color& out) {
    if (text.empty()) return false;
    if (text[0] != '#') {
        for (const Named& n : kNames) {
            if (n.name.size() != text.size()) continue;
            bool same = true;
            for (std::size_t i = 0; i < text.size() && same; ++i)
                same = std::tolower(static_cast<unsigned char>(text[i])) == n.name[i];
            if (same) {
                out = FromRgba8(n.rgba);
                return true;
            }
        }
        return false;
    }
    std::string_view hex = text.substr(1);
    std::array<int, 8> d{};
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
    for (std::size_t i = 0; i < hex.size(); ++i)
        if ((d[i] = HexDigit(hex[i])) < 0) return false;
    // Alpha starts at 255, so the 3 and 6 digit forms come out opaque.
    Rgba8 p{0, 0, 0, 255};
    std::uint8_t* ch[4] = {&p.r, &p.g, &p.b, &p.a};
    if (hex.size() <= 4) {
        // One digit stands for the same digit twice: A is 10, and 10 * 17 = 170, which is AA.
        for (std::size_t i = 0; i < hex.size(); ++i) *ch[i] = static_cast<std::uint8_t>(d[i] * 17);
    } else {
        for (std::size_t i = 0; i < hex.size() / 2; ++i)
            *ch[i] = static_cast<std::uint8_t>(d[2 * i] * 16 + d[2 * i + 1]);
    }
    out = FromRgba8(p);
    return true;
}

std::string Color::ToHtmlStringRGB(Color c) {
    Rgba8 p = c.ToRgba8();
    return Hex2(p.r) + Hex2(p.g) + Hex2(p.b);
}

std::string Color::ToHtmlStringRGBA(Color c) { return ToHtmlStringRGB(c) + Hex2(c.ToRgba8().a); }

bool Color::operator==(Color o) const {
    Color d = *this - o;
    // Compares the squared distance, so the limit is a distance of 1e-5. One 8-bit step, about
    // 0.004, is well above it and makes two colours unequal.
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

} // namespace engine
