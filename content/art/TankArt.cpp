/*
 * Paints the tank's scenery, creatures and overlays, each into a new pixel buffer returned to the
 * caller. Layers go down from back to front through a Painter, with sizes mostly taken as
 * fractions of the buffer. Scattered details come from fixed arithmetic instead of a random
 * source, so the same arguments give the same picture. Strand is the shared step behind the algae,
 * and kShells supplies the crustacean's colours.
 */
#include "content/art/TankArt.h"

#include "content/art/Brush.h"
#include "content/art/ColorF.h"
#include "content/art/Painter.h"
#include "content/art/Palette.h"
#include "content/art/Shape.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace content::art {
namespace {

using engine::Vector2;

// One row for each hue, the body colour first and the darker trim second. PaintCrustacean clamps
// hue to 0 to 2, so a new row also needs that limit raised.
constexpr std::uint32_t kShells[3][2] = {{0xF07A5A, 0xB8432E}, {0xF2A03D, 0xB96A1E}, {0xE25C8A, 0xA5335E}};

// A ribbon of algae from the floor up, thin and swaying.
void Strand(Painter& p, float x, float bottom, float height, float phase, ColorF colour) {
    std::vector<Vector2> spine;
    for (int i = 0; i <= 10; ++i) {
        const float t = static_cast<float>(i) / 10.f;
        // The sway is multiplied by t, so the root stays fixed at x and the tip moves most, by up
        // to 7 pixels on a strand 100 tall.
        spine.push_back({x + std::sin(t * 4.f + phase) * height * 0.07f * t, bottom - t * height});
    }
    p.DrawPolyline(spine, std::max(2.f, height * 0.05f), colour);
    // Leaves sit on every second point and swap sides: i = 2 goes left, 4 right, 6 left. Their
    // centres are 0.05 of the height out and their half length is 0.06, so they still touch the
    // stem.
    for (int i = 2; i <= 10; i += 2) {
        const Vector2 at = spine[static_cast<std::size_t>(i)];
        const float side = (i % 4 == 0) ? 1.f : -1.f;
        p.FillEllipse({at.x + side * height * 0.05f, at.y}, height * 0.06f, height * 0.022f, side * -0.5f,
                      colour.Lighten(0.15f));
    }
}

} // namespace

engine::PixelBuffer PaintCrustacean(int size, int hue) {
    engine::PixelBuffer buf(size, size);
    Painter p(buf);
    const float s = static_cast<float>(size);
    // A hue outside the table takes the nearest row: -1 uses the first and 7 the last.
    const auto& shell = kShells[std::clamp(hue, 0, 2)];
    const ColorF body = ColorF::Hex(shell[0]), dark = ColorF::Hex(shell[1]);
    p.DropShadow(Shape::Ellipse({s * 0.52f, s * 0.86f}, s * 0.34f, s * 0.05f), {0.f, 0.f}, s * 0.04f,
                 ColorF::Hex(0x000000, 0.25f));
    // Legs under the body, then the curled tail, the segments and the head.
    for (int i = 0; i < 5; ++i) {
        const float x = s * (0.34f + 0.09f * static_cast<float>(i));
        p.DrawLine({x, s * 0.66f}, {x - s * 0.04f, s * 0.84f}, s * 0.025f, dark);
    }
    // The fan's narrow corner lies inside the first tail segment, which is painted next and hides
    // the join.
    p.FillTriangle({s * 0.78f, s * 0.52f}, {s * 0.95f, s * 0.4f}, {s * 0.93f, s * 0.68f}, dark);
    // Runs from the tail toward the head, from x 0.72 s to 0.39 s, with each segment larger than
    // the one before. The 0.11 s step is smaller than the radii, so neighbours overlap.
    for (int i = 0; i < 4; ++i) {
        const float x = s * (0.72f - 0.11f * static_cast<float>(i));
        const float r = s * (0.12f + 0.015f * static_cast<float>(i));
        p.FillEllipseShaded({x, s * 0.58f}, r, r * 0.9f, 0.f, body, {.highlight = 0.4f, .shadow = 0.3f, .rim = 0.1f});
        // Outlining inside the loop lets the next segment cover part of this line, which makes the
        // shell look like overlapping plates.
        p.StrokeEllipse({x, s * 0.58f}, r, r * 0.9f, 0.f, s * 0.012f, dark.WithAlpha(0.6f));
    }
    p.FillEllipseShaded({s * 0.3f, s * 0.55f}, s * 0.17f, s * 0.15f, -0.2f, body,
                        {.highlight = 0.45f, .shadow = 0.25f, .rim = 0.1f});
    // Feelers, an eye on a stalk and a smile.
    p.DrawPolyline({{s * 0.2f, s * 0.45f}, {s * 0.1f, s * 0.25f}, {s * 0.2f, s * 0.1f}}, s * 0.015f, dark);
    p.DrawPolyline({{s * 0.24f, s * 0.43f}, {s * 0.2f, s * 0.22f}, {s * 0.34f, s * 0.08f}}, s * 0.015f, dark);
    // The stalk is drawn before the eye, which then covers its upper end.
    p.DrawLine({s * 0.28f, s * 0.45f}, {s * 0.27f, s * 0.37f}, s * 0.03f, dark);
    p.FillCircle({s * 0.27f, s * 0.36f}, s * 0.05f, ColorF::Hex(0xFFFFFF));
    p.FillCircle({s * 0.26f, s * 0.36f}, s * 0.03f, ColorF::Hex(0x2A1A1A));
    p.Stroke(Shape::Ellipse({s * 0.2f, s * 0.58f}, s * 0.035f, s * 0.02f), s * 0.012f, dark);
    return buf;
}

engine::PixelBuffer PaintEndGameGlass(int width, int height) {
    const Palette& pal = Palette::Aquarium();
    engine::PixelBuffer buf(width, height);
    Painter p(buf);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // Taken from the shorter side so the glass keeps its proportions in wide and tall buffers: 400
    // by 300 gives 10.5.
    const float frame = std::min(w, h) * 0.035f;
    // The stand, the water from a bright top to the deep, the gravel, then the glass and rim.
    p.FillRoundedRect(0.f, h * 0.9f, w, h * 0.1f, frame, ColorF::Hex(0x6B4A34));
    p.FillRoundedRect(frame * 0.5f, h * 0.92f, w - frame, h * 0.03f, frame * 0.5f, ColorF::Hex(0x8A6447));
    // One shape serves both the water fill and the glass stroke further down, so their edges stay
    // aligned.
    const Shape water = Shape::RoundedRect(frame, frame * 1.5f, w - frame * 2.f, h * 0.9f - frame * 2.f, frame);
    p.Fill(water, Brush::Linear({0.f, 0.f}, pal.waterSurface.Lighten(0.2f), {0.f, h * 0.9f}, pal.waterDeep));
    // Four slanted rays widen from 0.06 w at the top to 0.1 w at the bottom; the last one ends at
    // 0.93 w.
    for (int i = 0; i < 4; ++i) {
        const float x = w * (0.15f + 0.22f * static_cast<float>(i));
        p.FillPolygon(
            {{x, frame * 1.5f}, {x + w * 0.06f, frame * 1.5f}, {x + w * 0.12f, h * 0.7f}, {x + w * 0.02f, h * 0.7f}},
            pal.lightRay.WithAlpha(0.12f));
    }
    // The height leaves out half a frame so the gravel ends level with the water, at 0.9 h - 0.5
    // frame.
    p.FillRoundedRect(frame, h * 0.8f, w - frame * 2.f, h * 0.1f - frame * 0.5f, frame * 0.5f, pal.sand);
    for (int i = 0; i < 40; ++i) {
        // fmod wraps the steps back into the inner width. At 400 by 300 that width is 379, so i =
        // 11 gives 410.3 - 379 = 31.3, plus the frame.
        const float x = frame + std::fmod(static_cast<float>(i) * 37.3f, w - frame * 2.f);
        const float y = h * (0.82f + 0.06f * std::fmod(static_cast<float>(i) * 0.618f, 1.f));
        p.FillCircle({x, y}, frame * 0.25f, (i % 3 ? pal.sandShadow : pal.rock).WithAlpha(0.8f));
    }
    // Drawn after the contents, so the glass covers the edges of the water, rays and gravel.
    p.Stroke(water, frame, ColorF::Hex(0xDDEFF5, 0.85f));
    p.FillRoundedRect(0.f, 0.f, w, frame * 1.6f, frame * 0.6f, ColorF::Hex(0x3C4A57));
    p.FillEllipse({w * 0.1f, h * 0.3f}, frame * 0.5f, h * 0.18f, 0.f, pal.white.WithAlpha(0.25f));
    return buf;
}

engine::PixelBuffer PaintDirtyWater(int width, int height) {
    engine::PixelBuffer buf(width, height);
    Painter p(buf);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    p.Fill(Shape::RoundedRect(0.f, 0.f, w, h, std::min(w, h) * 0.03f),
           Brush::Linear({0.f, 0.f}, ColorF::Hex(0x7A8A3A, 0.55f), {0.f, h}, ColorF::Hex(0x4A3A20, 0.8f)));
    // Floating muck, scattered by a fixed hash so every run paints the same murk.
    std::uint32_t h32 = 0x9E3779B9u;
    // An xorshift step that keeps its state in h32, captured by reference so each call moves on.
    // The state must not start at zero, since it would then stay zero. Results run from 0 to
    // 0.9999.
    auto next = [&h32] {
        h32 ^= h32 << 13;
        h32 ^= h32 >> 17;
        h32 ^= h32 << 5;
        return static_cast<float>(h32 % 10000u) / 10000.f;
    };
    for (int i = 0; i < 70; ++i) {
        // Each speck takes four numbers in a fixed order: x, y, radius, then opacity. Adding or
        // swapping a call changes all the specks after it. The radius is in pixels, from 1.2 to
        // just under 4.4, and does not grow with the buffer.
        const float x = next() * w, y = next() * h, r = 1.2f + next() * 3.2f;
        p.FillCircle({x, y}, r, ColorF::Hex(0x3A2E16, 0.3f + 0.3f * next()));
    }
    return buf;
}

engine::PixelBuffer PaintAlgae(int width, int height) {
    const Palette& pal = Palette::Aquarium();
    engine::PixelBuffer buf(width, height);
    Painter p(buf);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    for (int i = 0; i < 14; ++i) {
        // Dividing by 13, one less than the count, makes the last strand reach t = 1, so the row
        // runs from 0.03 w to 0.97 w.
        const float t = static_cast<float>(i) / 13.f;
        // The fractional part of i * 0.618 varies the heights without a visible pattern: 0.45 h,
        // 0.76 h and 0.57 h for the first three. They stay below 0.95 h.
        const float tall = h * (0.45f + 0.5f * std::fmod(static_cast<float>(i) * 0.618f, 1.f));
        Strand(p, w * (0.03f + 0.94f * t), h, tall, static_cast<float>(i),
               (i % 2 ? pal.plant : pal.plantDark).WithAlpha(0.9f));
    }
    return buf;
}

engine::PixelBuffer PaintMouldedStone(int size, int shape) {
    const Palette& pal = Palette::Aquarium();
    engine::PixelBuffer buf(size, size);
    Painter p(buf);
    const float s = static_cast<float>(size);
    const ColorF stone = ColorF::Hex(0x8E98A6), moss = pal.plant.WithAlpha(0.8f);
    const Shading shade{.highlight = 0.35f, .shadow = 0.4f, .rim = 0.12f};
    p.DropShadow(Shape::Ellipse({s * 0.5f, s * 0.93f}, s * 0.42f, s * 0.05f), {0.f, 0.f}, s * 0.04f,
                 ColorF::Hex(0x000000, 0.3f));
    // Shapes repeat every three. A negative value that is not a multiple of three gives the
    // boulder.
    switch (shape % 3) {
    case 0: // an arch to swim through
        p.FillShaded(Shape::RoundedRect(s * 0.08f, s * 0.3f, s * 0.84f, s * 0.64f, s * 0.3f), stone, shade);
        // The opening is a painted patch, not a hole: the pixels stay mostly opaque. Its base
        // matches the arch's, at 0.94 s.
        p.Fill(Shape::RoundedRect(s * 0.32f, s * 0.55f, s * 0.36f, s * 0.39f, s * 0.18f), ColorF::Hex(0x2B4A66, 0.9f));
        break;
    case 1: // a tower of stacked stones
        // Stacks from the bottom up. Centres are 0.25 s apart and each stone is 0.26 s tall, so
        // they just overlap, with the upper one in front.
        for (int i = 0; i < 3; ++i) {
            const float r = s * (0.3f - 0.06f * static_cast<float>(i));
            p.FillShaded(Shape::Ellipse({s * 0.5f, s * (0.8f - 0.25f * static_cast<float>(i))}, r, s * 0.13f), stone,
                         shade);
        }
        break;
    default: // a round boulder
        p.FillShaded(Shape::Ellipse({s * 0.5f, s * 0.62f}, s * 0.4f, s * 0.32f), stone, shade);
        break;
    }
    // The tower's moss sits 0.05 s lower, where its top two stones meet.
    p.FillEllipse({s * 0.4f, s * 0.38f + (shape % 3 == 1 ? s * 0.05f : 0.f)}, s * 0.14f, s * 0.04f, -0.2f, moss);
    return buf;
}

engine::PixelBuffer PaintBacklight(int width, int height) {
    engine::PixelBuffer buf(width, height);
    Painter p(buf);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const Vector2 c{w * 0.5f, h * 0.45f};
    // The last two stops share one colour and differ only in opacity, so the outer part fades
    // without shifting hue.
    p.Fill(Shape::Ellipse(c, w * 0.5f, h * 0.48f), Brush::Radial(c, std::max(w, h) * 0.5f,
                                                                 {{0.f, ColorF::Hex(0xB48CFF, 0.65f)},
                                                                  {0.6f, ColorF::Hex(0x6AD6FF, 0.3f)},
                                                                  {1.f, ColorF::Hex(0x6AD6FF, 0.f)}}));
    return buf;
}

engine::PixelBuffer PaintTankIcon(int size) {
    const Palette& pal = Palette::Aquarium();
    engine::PixelBuffer buf(size, size);
    Painter p(buf);
    const float s = static_cast<float>(size);
    p.FillShaded(Shape::Circle({s * 0.5f, s * 0.5f}, s * 0.47f), ColorF::Hex(0x5BB6D6));
    // Shared by the water and the white outline; the sand's bottom edge also lands on its base at
    // 0.72 s.
    const Shape glass = Shape::RoundedRect(s * 0.2f, s * 0.3f, s * 0.6f, s * 0.42f, s * 0.05f);
    p.Fill(glass, Brush::Linear({0.f, s * 0.3f}, pal.waterSurface.Lighten(0.3f), {0.f, s * 0.72f}, pal.waterDeep));
    p.FillRoundedRect(s * 0.2f, s * 0.64f, s * 0.6f, s * 0.08f, s * 0.03f, pal.sand);
    p.FillEllipse({s * 0.45f, s * 0.5f}, s * 0.1f, s * 0.05f, 0.f, pal.coral);
    // The tail's point touches the body's right end at 0.45 + 0.1 = 0.55, so the fish faces left,
    // toward its eye.
    p.FillTriangle({s * 0.55f, s * 0.5f}, {s * 0.63f, s * 0.45f}, {s * 0.63f, s * 0.55f}, pal.coral);
    p.FillCircle({s * 0.41f, s * 0.49f}, s * 0.015f, pal.eye);
    // Comes after the water, sand and fish to keep the outline whole; the lid then covers its top
    // edge.
    p.Stroke(glass, s * 0.03f, pal.white);
    p.FillRoundedRect(s * 0.17f, s * 0.26f, s * 0.66f, s * 0.05f, s * 0.02f, ColorF::Hex(0x3C4A57));
    return buf;
}

} // namespace content::art
