/*
 * Paints the dance minigame's sprites: a single arrow, the disc behind it and a menu icon made of
 * four arrows around a note. Arrow builds the upward outline and Turned rotates points in quarter
 * turns; PaintDanceArrow uses the first alone, while PaintDanceIcon combines both. The pictures
 * are built back to front, with sizes as fractions of the sprite.
 */
#include "content/art/DanceArt.h"

#include "content/art/Brush.h"
#include "content/art/Painter.h"
#include "content/art/Palette.h"
#include "content/art/Shape.h"

#include <cmath>
#include <vector>

namespace content::art {
namespace {
using engine::Vector2;

// An arrow centred on c pointing up (toward smaller y), `h` tall.
std::vector<Vector2> Arrow(Vector2 c, float h) {
    // For h = 100 the head takes the upper 50 and is 96 wide, while the stem is 38 wide.
    const float head = h * 0.5f, half = h * 0.48f, stem = h * 0.19f;
    const float top = c.y - h * 0.5f, neck = top + head, bottom = c.y + h * 0.5f;
    return {{c.x, top},           {c.x + half, neck}, {c.x + stem, neck}, {c.x + stem, bottom},
            {c.x - stem, bottom}, {c.x - stem, neck}, {c.x - half, neck}};
}

// The arrow turned by a multiple of 90 degrees about c.
std::vector<Vector2> Turned(std::vector<Vector2> points, Vector2 c, int quarterTurns) {
    // One turn maps an offset (dx, dy) to (-dy, dx), which is clockwise on screen because y grows
    // downward: up becomes right. Both coordinates are computed from the old point before p is
    // assigned. Zero or a negative count returns the points unchanged.
    for (int i = 0; i < quarterTurns; ++i)
        for (Vector2& p : points) p = {c.x - (p.y - c.y), c.y + (p.x - c.x)};
    return points;
}
} // namespace

engine::PixelBuffer PaintDanceArrow(int size) {
    engine::PixelBuffer buf(size, size);
    Painter p(buf);
    const float s = static_cast<float>(size);
    const Vector2 c{s * 0.5f, s * 0.5f};
    const Shape arrow = Shape::Polygon(Arrow(c, s * 0.62f));
    p.DropShadow(arrow, {0.f, s * 0.025f}, s * 0.03f, ColorF::Hex(0x000000, 0.35f));
    p.Fill(arrow, Brush::Linear({0.f, s * 0.2f}, Palette::Aquarium().white, {0.f, s * 0.8f}, ColorF::Hex(0xDDEFF6)));
    p.Stroke(arrow, s * 0.035f, ColorF::Hex(0x1D4E63, 0.9f));
    return buf;
}

engine::PixelBuffer PaintDanceMarker(int size, ColorF color) {
    engine::PixelBuffer buf(size, size);
    Painter p(buf);
    const float s = static_cast<float>(size);
    const Vector2 c{s * 0.5f, s * 0.5f};
    const float r = s * 0.44f;
    p.DropShadow(Shape::Circle(c, r), {0.f, s * 0.02f}, s * 0.04f, ColorF::Hex(0x000000, 0.3f));
    // The gradient's centre is moved up and left by about 0.46 r, so the farthest point of the rim
    // is 1.46 r away. The radius of 1.5 r therefore spreads the fade over the whole disc.
    p.FillCircle(c, r,
                 Brush::Radial({c.x - r * 0.3f, c.y - r * 0.35f}, r * 1.5f, color.Lighten(0.25f), color.Darken(0.25f)));
    p.StrokeCircle(c, r, s * 0.04f, color.Lighten(0.45f));
    p.FillEllipse({c.x - r * 0.38f, c.y - r * 0.5f}, r * 0.3f, r * 0.13f, -0.7f, ColorF::Hex(0xFFFFFF, 0.45f));
    return buf;
}

engine::PixelBuffer PaintDanceIcon(int size) {
    engine::PixelBuffer buf(size, size);
    Painter p(buf);
    const float s = static_cast<float>(size);
    const Vector2 c{s * 0.5f, s * 0.5f};
    const ColorF tints[] = {ColorF::Hex(0xFF8FB1), ColorF::Hex(0xFFD166), ColorF::Hex(0x7BDFF2), ColorF::Hex(0xB8F2C2)};
    for (int i = 0; i < 4; ++i) {
        // The same i turns the position about the icon's centre and the arrow about its own, so
        // each arrow points outward: up, right, down, left. At size 100, i = 1 moves (50, 20) to
        // (80, 50).
        const Vector2 at = Turned({{c.x, c.y - s * 0.3f}}, c, i)[0];
        const Shape arrow = Shape::Polygon(Turned(Arrow(at, s * 0.26f), at, i));
        p.Fill(arrow, tints[i]);
        p.Stroke(arrow, s * 0.02f, ColorF::Hex(0x1D4E63, 0.8f));
    }
    // A quaver in the middle.
    const ColorF ink = ColorF::Hex(0x1D4E63);
    p.FillEllipse({c.x - s * 0.05f, c.y + s * 0.08f}, s * 0.07f, s * 0.05f, -0.4f, ink);
    p.DrawLine({c.x + s * 0.015f, c.y + s * 0.07f}, {c.x + s * 0.015f, c.y - s * 0.12f}, s * 0.025f, ink);
    p.DrawLine({c.x + s * 0.015f, c.y - s * 0.12f}, {c.x + s * 0.09f, c.y - s * 0.06f}, s * 0.025f, ink);
    return buf;
}

} // namespace content::art
