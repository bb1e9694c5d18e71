/*
 * Paints the treat and the hazard of the snake game, each in a new square buffer and scaled by its
 * size. Both start with a soft glow and then layer details over a darker base, so the order of the
 * calls matters.
 */
#include "content/art/SnakeArt.h"

#include "content/art/Painter.h"
#include "content/art/Palette.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace content::art {

using engine::Vector2;

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
} // namespace

engine::PixelBuffer PaintWormTreat(int size) {
    const Palette& pal = Palette::Aquarium();
    engine::PixelBuffer buf(size, size);
    Painter p(buf);
    const float s = static_cast<float>(size);
    // A bloodworm in an S, bright enough to read on the blue water.
    std::vector<Vector2> line;
    for (int k = 0; k <= 16; ++k) {
        const float t = static_cast<float>(k) / 16.f;
        // One full wave from 0.2 s to 0.8 s across. y points down, so k = 4 is the low bend at
        // 0.66 s and k = 12 the high one at 0.34 s.
        line.push_back({s * (0.2f + 0.6f * t), s * (0.5f + std::sin(t * kPi * 2.f) * 0.16f)});
    }
    p.Glow(Shape::Circle({s * 0.5f, s * 0.5f}, s * 0.3f), s * 0.1f, pal.coralLight.WithAlpha(0.35f));
    p.DrawPolyline(line, s * 0.17f, pal.coralDark);
    // The same path drawn thinner leaves a dark outline 0.025 s wide on each side.
    p.DrawPolyline(line, s * 0.12f, ColorF::Hex(0xE2475A));
    // Rings fall on points 2 to 14, clear of both ends. Adding to k avoids the unsigned wrap that
    // size() - 2 could give on a short line.
    for (std::size_t k = 2; k + 2 < line.size(); k += 2)
        p.StrokeCircle(line[k], s * 0.045f, s * 0.012f, pal.coralDark.WithAlpha(0.6f));
    // A shine along the back.
    std::vector<Vector2> shine;
    for (std::size_t k = 3; k < 9; ++k) shine.push_back({line[k].x, line[k].y - s * 0.03f});
    p.DrawPolyline(shine, s * 0.025f, pal.white.WithAlpha(0.6f));
    return buf;
}

engine::PixelBuffer PaintUrchin(int size) {
    engine::PixelBuffer buf(size, size);
    Painter p(buf);
    const float s = static_cast<float>(size);
    const Vector2 c{s * 0.5f, s * 0.5f};
    const ColorF spine = ColorF::Hex(0x4B2A6B);
    const ColorF body = ColorF::Hex(0x7B3FA0);
    p.Glow(Shape::Circle(c, s * 0.3f), s * 0.08f, ColorF::Hex(0xFF4D6D, 0.35f));
    for (int i = 0; i < 18; ++i) {
        const float a = static_cast<float>(i) / 18.f * 2.f * kPi;
        // Long and short spines alternate; the even count keeps that true where the last meets the
        // first. The body painted next hides their inner ends.
        const float len = (i % 2 == 0 ? 0.46f : 0.38f) * s;
        p.DrawLine(c, {c.x + std::cos(a) * len, c.y + std::sin(a) * len}, s * 0.035f, spine);
    }
    p.FillShaded(Shape::Circle(c, s * 0.24f), body, {.highlight = 0.45f, .shadow = 0.3f, .rim = 0.15f});
    // Angry little eyes, so it reads as "keep away".
    p.FillCircle({c.x - s * 0.08f, c.y - s * 0.01f}, s * 0.04f, ColorF::Hex(0xFFFFFF));
    p.FillCircle({c.x + s * 0.08f, c.y - s * 0.01f}, s * 0.04f, ColorF::Hex(0xFFFFFF));
    p.FillCircle({c.x - s * 0.075f, c.y}, s * 0.02f, ColorF::Hex(0x1A0F24));
    p.FillCircle({c.x + s * 0.075f, c.y}, s * 0.02f, ColorF::Hex(0x1A0F24));
    p.DrawLine({c.x - s * 0.13f, c.y - s * 0.08f}, {c.x - s * 0.04f, c.y - s * 0.05f}, s * 0.02f,
               ColorF::Hex(0x1A0F24));
    p.DrawLine({c.x + s * 0.13f, c.y - s * 0.08f}, {c.x + s * 0.04f, c.y - s * 0.05f}, s * 0.02f,
               ColorF::Hex(0x1A0F24));
    return buf;
}

} // namespace content::art
