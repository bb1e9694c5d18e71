/*
 * Paints the minigames' bubbles, bomb, burst and ball, each into a new square buffer with measures
 * taken from its side. One helper draws the bubble itself, both for the single tinted one and for
 * the cluster on the icon, so a change to it shows in both. Parts are laid from back to front, and
 * highlights and outlines go over the fills.
 */
#include "content/art/MinigameArt.h"

#include "content/art/Brush.h"
#include "content/art/Painter.h"
#include "content/art/Palette.h"
#include "content/art/Shape.h"

#include <cmath>
#include <vector>

namespace content::art {
namespace {
using engine::Vector2;
constexpr float kPi = 3.14159265f;

// Every measure is a multiple of r, so a bubble looks the same at each size it is drawn. The tint
// rises from 0.10 opacity near the middle to 0.70 at the rim, which keeps the centre clear.
void Bubble(Painter& p, Vector2 c, float r, ColorF tint) {
    const ColorF white = Palette::Aquarium().white;
    p.FillCircle(
        c, r,
        Brush::Radial({c.x + r * 0.1f, c.y + r * 0.15f}, r,
                      {{0.f, tint.WithAlpha(0.10f)}, {0.75f, tint.WithAlpha(0.30f)}, {1.f, tint.WithAlpha(0.70f)}}));
    p.StrokeCircle(c, r, r * 0.06f, tint.Lighten(0.3f).WithAlpha(0.9f));
    p.FillEllipse({c.x - r * 0.42f, c.y - r * 0.45f}, r * 0.28f, r * 0.13f, -kPi / 4.f, white.WithAlpha(0.9f));
    p.FillCircle({c.x - r * 0.66f, c.y - r * 0.05f}, r * 0.07f, white.WithAlpha(0.8f));
}
} // namespace

engine::PixelBuffer PaintTintedBubble(int size, ColorF tint) {
    engine::PixelBuffer buf(size, size);
    Painter p(buf);
    const float s = static_cast<float>(size);
    p.Glow(Shape::Circle({s * 0.5f, s * 0.5f}, s * 0.40f), s * 0.06f, tint.WithAlpha(0.35f));
    Bubble(p, {s * 0.5f, s * 0.5f}, s * 0.40f, tint);
    return buf;
}

engine::PixelBuffer PaintBomb(int size) {
    engine::PixelBuffer buf(size, size);
    Painter p(buf);
    const float s = static_cast<float>(size);
    const Vector2 c{s * 0.5f, s * 0.56f};
    const float r = s * 0.34f;
    p.DropShadow(Shape::Circle(c, r), {0.f, s * 0.02f}, s * 0.04f, ColorF::Hex(0x000000, 0.35f));
    // The gradient starts up and left of the centre and is 1.4 r long. The far rim is about 1.5 r
    // away, so the darkest colour is reached just before it.
    p.FillCircle(
        c, r,
        Brush::Radial({c.x - r * 0.35f, c.y - r * 0.35f}, r * 1.4f,
                      {{0.f, ColorF::Hex(0x6B6F80)}, {0.6f, ColorF::Hex(0x2E3140)}, {1.f, ColorF::Hex(0x15161E)}}));
    p.FillEllipse({c.x - r * 0.4f, c.y - r * 0.42f}, r * 0.22f, r * 0.12f, -kPi / 4.f, ColorF::Hex(0xFFFFFF, 0.55f));
    // The cap and the fuse with its spark.
    p.FillRoundedRect(c.x - r * 0.28f, c.y - r * 1.18f, r * 0.56f, r * 0.32f, r * 0.08f, ColorF::Hex(0x8A8FA3));
    p.DrawLine({c.x, c.y - r * 1.15f}, {c.x + r * 0.35f, c.y - r * 1.5f}, s * 0.035f, ColorF::Hex(0xC9A36B));
    // The spark is centred just past the fuse's end and painted after it, so it hides the tip.
    p.Fill(Shape::Star({c.x + r * 0.4f, c.y - r * 1.55f}, s * 0.09f, s * 0.04f, 6), ColorF::Hex(0xFFC94A));
    return buf;
}

engine::PixelBuffer PaintPop(int size) {
    engine::PixelBuffer buf(size, size);
    Painter p(buf);
    const float s = static_cast<float>(size);
    const Vector2 c{s * 0.5f, s * 0.5f};
    const ColorF rim = Palette::Aquarium().white.WithAlpha(0.85f);
    for (int i = 0; i < 8; ++i) {
        // Eight directions, 45 degrees apart. At size 100 each ray runs from 22 to 40 pixels out
        // with a dot at 45, and the middle stays empty where the bubble was.
        const float a = static_cast<float>(i) * kPi / 4.f;
        const Vector2 dir{std::cos(a), std::sin(a)};
        p.DrawLine({c.x + dir.x * s * 0.22f, c.y + dir.y * s * 0.22f},
                   {c.x + dir.x * s * 0.40f, c.y + dir.y * s * 0.40f}, s * 0.04f, rim);
        p.FillCircle({c.x + dir.x * s * 0.45f, c.y + dir.y * s * 0.45f}, s * 0.025f, rim);
    }
    return buf;
}

engine::PixelBuffer PaintBubblesIcon(int size) {
    engine::PixelBuffer buf(size, size);
    Painter p(buf);
    const float s = static_cast<float>(size);
    const ColorF tint = ColorF::Hex(0x9FE7FF);
    Bubble(p, {s * 0.42f, s * 0.58f}, s * 0.22f, tint);
    // Overlaps the large bubble and is painted after it, so it appears in front.
    Bubble(p, {s * 0.66f, s * 0.36f}, s * 0.14f, tint);
    Bubble(p, {s * 0.30f, s * 0.28f}, s * 0.09f, tint);
    return buf;
}

engine::PixelBuffer PaintBall(int size, ColorF color) {
    engine::PixelBuffer buf(size, size);
    Painter p(buf);
    const float s = static_cast<float>(size);
    const Vector2 c{s * 0.5f, s * 0.5f};
    const float r = s * 0.42f;
    const ColorF white = Palette::Aquarium().white;
    p.FillCircle(c, r, white);
    // Three coloured panels meeting at the pole.
    for (int i = 0; i < 3; ++i) {
        // The panels point to -90, 30 and 150 degrees and are 60 wide, which leaves three equal
        // white gaps between them.
        const float a = static_cast<float>(i) * 2.f * kPi / 3.f - kPi / 2.f;
        std::vector<Vector2> wedge{c};
        // Nine points in steps of 7.5 degrees follow the rim. The straight pieces between them
        // fall short of the circle by about 0.002 r, which the outline covers.
        for (int k = 0; k <= 8; ++k) {
            const float b = a - kPi / 6.f + static_cast<float>(k) * (kPi / 3.f) / 8.f;
            wedge.push_back({c.x + std::cos(b) * r, c.y + std::sin(b) * r});
        }
        p.FillPolygon(wedge, color);
    }
    p.FillCircle(c, r * 0.14f, white);
    p.StrokeCircle(c, r, s * 0.025f, color.Darken(0.3f));
    p.FillEllipse({c.x - r * 0.4f, c.y - r * 0.45f}, r * 0.25f, r * 0.12f, -kPi / 4.f, white.WithAlpha(0.7f));
    return buf;
}

} // namespace content::art
