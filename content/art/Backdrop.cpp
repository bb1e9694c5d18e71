/*
 * Paints the scene back to front in one pass: water and haze, light rays, bubbles, far plants,
 * sand, then near plants, coral and rocks. The helpers share nothing but the painter and palette
 * and take their measures from the picture's width and height. The floor line at 0.8 of the height
 * is written out separately in the rays, the sand and the final composition, so moving it means
 * changing all of them together.
 */
#include "content/art/Backdrop.h"

#include "content/art/Painter.h"
#include "content/art/Palette.h"

#include <cmath>

namespace content::art {

using engine::Vector2;

namespace {

void LightRays(Painter& p, const Palette& pal, float w, float h) {
    // Wide slanted beams from above, fading out before the floor.
    const float starts[] = {0.08f, 0.3f, 0.55f, 0.78f};
    // Paired by index with the starts above, as fractions of the width.
    const float widths[] = {0.10f, 0.06f, 0.12f, 0.07f};
    for (int i = 0; i < 4; ++i) {
        float x = starts[i] * w, bw = widths[i] * w, lean = 0.22f * w;
        Brush beam = Brush::Linear({0.f, 0.f}, pal.lightRay, {0.f, h * 0.8f}, pal.lightRay.WithAlpha(0.f));
        // Starts a pixel above the picture so no top edge shows. Each beam widens 2.2 times and
        // leans right: at width 540 the first spans 43 to 97 at the top and 162 to 281 at the
        // bottom.
        p.FillPolygon({{x, -1.f}, {x + bw, -1.f}, {x + bw * 2.2f + lean, h * 0.8f}, {x + lean, h * 0.8f}}, beam);
    }
}

// The dune line is a sum of two sines, one nearly full wave across the width and a smaller,
// quicker one. Together they stray at most 0.021 of the height from the floor line.
void Sand(Painter& p, const Palette& pal, float w, float h) {
    const float floor = h * 0.8f;
    std::vector<Vector2> dune;
    const int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        float x = w * static_cast<float>(i) / steps;
        dune.push_back({x, floor + std::sin(x / w * 6.3f) * h * 0.015f + std::sin(x / w * 17.f) * h * 0.006f});
    }
    // Closes the outline a pixel outside the lower corners, so no soft edge shows along the
    // bottom.
    dune.push_back({w + 1.f, h + 1.f});
    dune.push_back({-1.f, h + 1.f});
    p.FillPolygon(dune, Brush::Linear({0.f, floor}, pal.sand.Lighten(0.2f), {0.f, h}, pal.sand.Darken(0.06f)));
    // Ripples and pebbles give the floor texture.
    for (int i = 0; i < 7; ++i) {
        // The ripples step evenly across, while i % 3 cycles them through depths of 0.07, 0.12 and
        // 0.17 of the height below the floor line, which keeps them out of a single row.
        float x = w * (0.07f + 0.14f * i), y = floor + h * (0.07f + 0.05f * (i % 3));
        p.DrawPolyline({{x - w * 0.04f, y}, {x, y - h * 0.006f}, {x + w * 0.04f, y}}, std::max(1.5f, h * 0.004f),
                       pal.sandShadow.WithAlpha(0.5f));
        p.FillEllipse({x + w * 0.06f, y + h * 0.03f}, w * 0.008f, h * 0.005f, 0.f, pal.sandShadow.WithAlpha(0.7f));
    }
}

// baseX and baseY mark the foot, and the plant grows up from there. sway is the phase of the bend,
// so plants given different values don't look like copies.
void Plant(Painter& p, const Palette& pal, float baseX, float baseY, float height, float sway, ColorF color) {
    // A ribbon of seaweed: a swaying spine with leaves along it.
    const int n = 8;
    std::vector<Vector2> spine;
    for (int i = 0; i <= n; ++i) {
        float t = static_cast<float>(i) / n;
        // The final factor t makes the bend zero at the foot and widest at the tip, so the plant
        // stays rooted whatever the sway.
        spine.push_back({baseX + std::sin(t * 3.2f + sway) * height * 0.08f * t, baseY - t * height});
    }
    p.DrawPolyline(spine, height * 0.04f, color.Darken(0.15f));
    for (int i = 1; i <= n; ++i) {
        // Leaves alternate sides and shorten upward, from 0.225 of the plant's height at the first
        // to 0.12 at the tip.
        float t = static_cast<float>(i) / n;
        float side = (i % 2 == 0) ? 1.f : -1.f;
        float len = height * (0.24f - 0.12f * t);
        Vector2 at = spine[static_cast<std::size_t>(i)];
        Vector2 c{at.x + side * len * 0.55f, at.y - len * 0.25f};
        p.FillEllipseShaded(c, len * 0.6f, len * 0.26f, side * -0.6f, color,
                            {.highlight = 0.3f, .shadow = 0.2f, .rim = 0.05f});
        p.DrawLine(at, c + Vector2{side * len * 0.3f, -len * 0.12f}, std::max(1.f, len * 0.05f),
                   pal.plantLight.WithAlpha(0.5f));
    }
}

void Rock(Painter& p, const Palette& pal, Vector2 c, float rx) {
    // A pebble half sunk in the sand: a flat dome with a sandy lip over its foot.
    const float ry = rx * 0.62f;
    p.DropShadow(Shape::Ellipse({c.x, c.y + ry * 0.7f}, rx * 1.1f, ry * 0.35f), {rx * 0.1f, 0.f}, ry * 0.4f,
                 pal.sandShadow.WithAlpha(0.8f));
    // The corner radius is half the height of 1.8 ry, so the ends are fully round.
    p.FillShaded(Shape::RoundedRect(c.x - rx, c.y - ry, rx * 2.f, ry * 1.8f, ry * 0.9f), pal.rock,
                 {.highlight = 0.35f, .shadow = 0.4f, .rim = 0.12f});
    p.FillEllipse({c.x - rx * 0.35f, c.y - ry * 0.55f}, rx * 0.3f, ry * 0.12f, -0.2f, pal.white.WithAlpha(0.3f));
    // Painted last and centred on the dome's bottom edge, at c.y + 0.8 ry, so the sand seems to
    // close over the foot.
    p.FillEllipse({c.x, c.y + ry * 0.8f}, rx * 1.15f, ry * 0.22f, 0.f, pal.sand.Lighten(0.05f));
}

void Coral(Painter& p, const Palette& pal, Vector2 base, float height) {
    // A little branching coral in the pets' pink.
    const ColorF col = pal.coralDark.Lighten(0.15f);
    const float th = height * 0.12f;
    struct Branch {
        float x0, y0, x1, y1;
    };
    // Ends are fractions of the coral's height from its base, with negative y going up. The first
    // entry is the trunk.
    const Branch branches[] = {{0.f, 0.f, 0.f, -0.6f},
                               {0.f, -0.3f, -0.35f, -0.75f},
                               {0.f, -0.45f, 0.3f, -0.95f},
                               {-0.2f, -0.5f, -0.15f, -1.f},
                               {0.f, -0.15f, 0.4f, -0.5f}};
    for (const Branch& b : branches) {
        Vector2 a{base.x + b.x0 * height, base.y + b.y0 * height}, e{base.x + b.x1 * height, base.y + b.y1 * height};
        p.DrawLine(a, e, th, col);
        // A radius of 0.62 of the thickness is a little more than half the line, so each tip
        // swells into a knob.
        p.FillCircle(e, th * 0.62f, pal.coral);
    }
}

void Bubbles(Painter& p, const Palette& pal, float w, float h) {
    // Position and radius are matched by index, so the three arrays and the loop bound must change
    // together.
    const float xs[] = {0.12f, 0.15f, 0.13f, 0.86f, 0.84f, 0.88f, 0.5f};
    const float ys[] = {0.62f, 0.5f, 0.4f, 0.55f, 0.45f, 0.33f, 0.2f};
    const float rs[] = {0.012f, 0.009f, 0.006f, 0.014f, 0.01f, 0.007f, 0.008f};
    for (int i = 0; i < 7; ++i) {
        Vector2 c{xs[i] * w, ys[i] * h};
        // Scaled by the shorter side, so a wide or tall picture doesn't inflate the bubbles. At
        // 540 x 960 the largest has a radius of about 12 pixels.
        float r = rs[i] * std::min(w, h) * 1.6f;
        p.FillCircle(c, r, pal.white.WithAlpha(0.12f));
        p.StrokeCircle(c, r, std::max(1.f, r * 0.18f), pal.white.WithAlpha(0.5f));
        p.FillCircle({c.x - r * 0.35f, c.y - r * 0.35f}, r * 0.25f, pal.white.WithAlpha(0.7f));
    }
}

} // namespace

engine::PixelBuffer PaintWaterBackdrop(int width, int height) {
    const Palette& pal = Palette::Aquarium();
    engine::PixelBuffer buf(width, height);
    Painter p(buf);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // Covers the whole buffer, so it has to come before everything else.
    p.FillAll(
        Brush::Linear({0.f, 0.f}, {0.f, h}, {{0.f, pal.waterSurface}, {0.45f, pal.waterMid}, {1.f, pal.waterDeep}}));
    // A bright haze along the surface.
    p.FillAll(Brush::Radial({w * 0.5f, -h * 0.15f}, h * 0.6f, pal.white.WithAlpha(0.3f), pal.white.WithAlpha(0.f)));
    LightRays(p, pal, w, h);
    Bubbles(p, pal, w, h);
    const float floor = h * 0.8f, plantH = h * 0.28f;
    // These go in before the sand, which buries their feet and sets them behind the dune.
    Plant(p, pal, w * 0.1f, floor + h * 0.02f, plantH, 0.f, pal.plantDark);
    Plant(p, pal, w * 0.9f, floor + h * 0.03f, plantH * 0.85f, 1.7f, pal.plantDark);
    Sand(p, pal, w, h);
    // Painted over the sand and rooted lower down, so they read as nearer.
    Plant(p, pal, w * 0.18f, floor + h * 0.06f, plantH * 0.7f, 0.8f, pal.plant);
    Plant(p, pal, w * 0.8f, floor + h * 0.07f, plantH * 0.6f, 2.6f, pal.plant);
    Coral(p, pal, {w * 0.62f, floor + h * 0.05f}, h * 0.09f);
    Rock(p, pal, {w * 0.3f, floor + h * 0.08f}, w * 0.09f);
    Rock(p, pal, {w * 0.42f, floor + h * 0.1f}, w * 0.045f);
    Rock(p, pal, {w * 0.73f, floor + h * 0.11f}, w * 0.1f);
    return buf;
}

} // namespace content::art
