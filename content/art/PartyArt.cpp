/*
 * Paints three decorative sprites, each into its own buffer returned by value. Positions and sizes
 * are fractions of the sprite's dimensions, so the drawings scale with the requested size. Each
 * function layers shapes from back to front, so the order of the calls decides what covers what.
 * Confetti placement comes from fixed formulas, not a random source, so the same size gives the
 * same picture.
 */
#include "content/art/PartyArt.h"

#include "content/art/Brush.h"
#include "content/art/ColorF.h"
#include "content/art/Painter.h"
#include "content/art/Palette.h"
#include "content/art/Shape.h"

#include <cmath>
#include <vector>

namespace content::art {
namespace {
using engine::Vector2;

const ColorF kFlagColors[] = {ColorF::Hex(0xFF6B8B), ColorF::Hex(0xFFD166), ColorF::Hex(0x6BD6F2),
                              ColorF::Hex(0x9B8CFF), ColorF::Hex(0x7EDB9A)};

// The index picks both looks: i % 5 the colour, and its parity the shape, with even pieces as
// tilted ellipses and odd ones as dots. Colour and shape pair up differently over ten pieces
// before repeating. The index must not be negative, because it selects an array element.
void Confetti(Painter& p, Vector2 at, float s, int i) {
    const ColorF c = kFlagColors[i % 5];
    if (i % 2 == 0)
        p.FillEllipse(at, s, s * 0.45f, static_cast<float>(i) * 0.9f, c);
    else
        p.FillCircle(at, s * 0.6f, c);
}
} // namespace

engine::PixelBuffer PaintPartyHat(int size) {
    engine::PixelBuffer buf(size, size);
    Painter p(buf);
    const float s = static_cast<float>(size);
    const Vector2 tip{s * 0.5f, s * 0.16f};
    const float baseY = s * 0.8f, halfW = s * 0.28f;
    const Shape cone = Shape::Triangle(tip, {s * 0.5f + halfW, baseY}, {s * 0.5f - halfW, baseY});
    p.DropShadow(cone, {0.f, s * 0.02f}, s * 0.03f, ColorF::Hex(0x000000, 0.3f));
    p.Fill(cone, ColorF::Hex(0x9B8CFF));
    // Stripes across the cone, kept inside it by following its edges.
    for (int k = 1; k <= 3; ++k) {
        // Stripe tops fall at 0.22, 0.44 and 0.66 of the way from tip to base, and the last one
        // ends at 0.75, clear of the brim.
        const float t0 = 0.22f * static_cast<float>(k), t1 = t0 + 0.09f;
        // The cone widens linearly, so at fraction t its half-width is halfW * t; side is -1 for
        // the left edge and 1 for the right.
        auto edge = [&](float t, float side) {
            return Vector2{s * 0.5f + side * halfW * t, tip.y + (baseY - tip.y) * t};
        };
        // The corners go round the stripe: upper left, upper right, lower right, lower left.
        // Swapping the last two would make the outline cross itself.
        p.FillPolygon({edge(t0, -1.f), edge(t0, 1.f), edge(t1, 1.f), edge(t1, -1.f)}, ColorF::Hex(0xFFD166));
    }
    // Stroked after the stripes so that the outline covers their cut ends.
    p.Stroke(cone, s * 0.02f, ColorF::Hex(0x4B3F99));
    p.FillEllipse({s * 0.5f, baseY}, halfW * 1.05f, s * 0.05f, 0.f, ColorF::Hex(0xFF6B8B));
    p.FillCircle(tip, s * 0.07f, Palette::Aquarium().white);
    for (int i = 0; i < 5; ++i) {
        const float a = static_cast<float>(i) * 1.3f + 0.4f;
        Confetti(p, {s * 0.5f + std::cos(a) * s * 0.38f, s * 0.5f + std::sin(a) * s * 0.36f}, s * 0.04f, i);
    }
    return buf;
}

engine::PixelBuffer PaintBunting(int width, int height) {
    engine::PixelBuffer buf(width, height);
    Painter p(buf);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float sag = h * 0.22f, top = h * 0.08f;
    // A parabola: 4t(1 - t) is 0 at both ends and 1 in the middle, so the rope hangs from 0.08 of
    // the height down to 0.30.
    auto rope = [&](float x) {
        const float t = x / w;
        return top + sag * 4.f * t * (1.f - t);
    };
    std::vector<Vector2> line;
    for (int i = 0; i <= 32; ++i) {
        const float x = w * static_cast<float>(i) / 32.f;
        line.push_back({x, rope(x)});
    }
    p.DrawPolyline(line, h * 0.02f, ColorF::Hex(0xF4F1E8));
    const int flags = 11;
    const float step = w / static_cast<float>(flags);
    for (int i = 0; i < flags; ++i) {
        // Each flag takes 76% of its step, leaving a 12% gap on either side. Its upper corners
        // follow the rope, and the middle flag's point reaches 0.30 + 0.32 = 0.62 of the height.
        const float x0 = step * static_cast<float>(i) + step * 0.12f, x1 = x0 + step * 0.76f;
        const float mid = (x0 + x1) * 0.5f;
        const Shape flag = Shape::Triangle({x0, rope(x0)}, {x1, rope(x1)}, {mid, rope(mid) + h * 0.32f});
        p.DropShadow(flag, {0.f, h * 0.02f}, h * 0.02f, ColorF::Hex(0x000000, 0.25f));
        p.Fill(flag, kFlagColors[i % 5]);
    }
    for (int i = 0; i < 24; ++i) {
        // Stepping by 0.618 and keeping the fraction spreads the pieces without clumps: 0.037,
        // 0.655, 0.273 and so on. The heights stay between 0.5 and 0.95.
        const float x = w * std::fmod(0.037f + static_cast<float>(i) * 0.618f, 1.f);
        const float y = h * (0.5f + 0.45f * std::fmod(static_cast<float>(i) * 0.377f, 1.f));
        Confetti(p, {x, y}, h * 0.025f, i);
    }
    return buf;
}

engine::PixelBuffer PaintSpyglass(int size) {
    engine::PixelBuffer buf(size, size);
    Painter p(buf);
    const float s = static_cast<float>(size);
    // The chest below.
    const ColorF wood = ColorF::Hex(0xA8683A), band = ColorF::Hex(0xF2C14E);
    p.FillRoundedRect(s * 0.18f, s * 0.56f, s * 0.5f, s * 0.28f, s * 0.04f, wood);
    p.FillRoundedRect(s * 0.16f, s * 0.46f, s * 0.54f, s * 0.14f, s * 0.06f, wood.Lighten(0.15f));
    p.FillRoundedRect(s * 0.39f, s * 0.5f, s * 0.08f, s * 0.14f, s * 0.02f, band);
    // One border round lid and box together: it starts at the lid's top, 0.46, and ends at the
    // box's bottom, 0.84.
    p.StrokeRoundedRect(s * 0.18f, s * 0.46f, s * 0.52f, s * 0.38f, s * 0.05f, s * 0.02f, wood.Darken(0.4f));
    // The spyglass across it.
    const Vector2 a{s * 0.3f, s * 0.4f}, b{s * 0.84f, s * 0.14f};
    p.FillCapsule(a, b, s * 0.07f, Brush::Linear(a, ColorF::Hex(0xC98F3A), b, ColorF::Hex(0xF5D27A)));
    // Wider than the tube and sharing its end b, so it caps that end; the lens is then painted on
    // top of it.
    p.FillCapsule({s * 0.62f, s * 0.27f}, b, s * 0.09f, ColorF::Hex(0x8A5A2B));
    p.FillCircle(b, s * 0.085f, ColorF::Hex(0x9FE7FF));
    p.StrokeCircle(b, s * 0.085f, s * 0.02f, ColorF::Hex(0xF5D27A));
    return buf;
}

} // namespace content::art
