#pragma once
// An RGBA colour of floats in [0,1] (tints, UI colours), with the engine's named colours and
// conversion to and from 8-bit pixels.
#include "engine/core/PixelBuffer.h"

#include <string>
#include <string_view>

namespace engine {

struct Color {
    float r = 0.f, g = 0.f, b = 0.f, a = 0.f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color clear() { return {0.f, 0.f, 0.f, 0.f}; }
    static constexpr Color red() { return {1.f, 0.f, 0.f, 1.f}; }
    static constexpr Color green() { return {0.f, 1.f, 0.f, 1.f}; }
    static constexpr Color blue() { return {0.f, 0.f, 1.f, 1.f}; }
    static constexpr Color yellow() { return {1.f, 235.f / 255.f, 4.f / 255.f, 1.f}; }
    static constexpr Color cyan() { return {0.f, 1.f, 1.f, 1.f}; }
    static constexpr Color magenta() { return {1.f, 0.f, 1.f, 1.f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.f}; }
    static constexpr Color grey() { return gray(); }

    static Color Lerp(Color a, Color b, float t);
    static Color LerpUnclamped(Color a, Color b, float t);

    static Color FromRgba8(Rgba8 p);
    // Channels are clamped to [0,1] and rounded to the nearest of 256 steps.
    Rgba8 ToRgba8() const;

    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex, any case) or one of the engine's colour
    // names ("red", "white", ...). Leaves `out` untouched when the text is not a colour.
    static bool TryParseHtmlString(std::string_view text, Color& out);
    // "RRGGBB" or "RRGGBBAA", upper case, without '#'.
    static std::string ToHtmlStringRGB(Color c);
    static std::string ToHtmlStringRGBA(Color c);

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    // The engine's equality: equal within a tiny distance.
    bool operator==(Color o) const;
    bool operator!=(Color o) const { return !(*this == o); }
};

} // namespace engine
