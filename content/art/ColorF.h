#pragma once
// A colour in floats (0..1 a channel, straight alpha): what painting mixes and blends in before
// it stores 8-bit pixels.
#include "engine/render/PixelBuffer.h"

#include <algorithm>
#include <cstdint>

namespace content::art {

struct ColorF {
    float r = 0.f, g = 0.f, b = 0.f, a = 1.f;

    // 0xRRGGBB, fully opaque unless told.
    static constexpr ColorF Hex(std::uint32_t rgb, float alpha = 1.f) {
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.f, static_cast<float>((rgb >> 8) & 0xFF) / 255.f,
                static_cast<float>(rgb & 0xFF) / 255.f, alpha};
    }
    static constexpr ColorF From(engine::Rgba8 c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }
    // t = 0 gives a, t = 1 gives b; alpha is mixed too.
    static constexpr ColorF Mix(ColorF a, ColorF b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }

    // Toward white (amount 0..1), keeping alpha.
    constexpr ColorF Lighten(float amount) const { return Mix(*this, {1.f, 1.f, 1.f, a}, amount); }
    // Toward black (amount 0..1), keeping alpha.
    constexpr ColorF Darken(float amount) const { return Mix(*this, {0.f, 0.f, 0.f, a}, amount); }
    constexpr ColorF WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr ColorF Fade(float factor) const { return {r, g, b, a * factor}; }

    engine::Rgba8 ToRgba8() const {
        auto q = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
        return {q(r), q(g), q(b), q(a)};
    }
};

} // namespace content::art
