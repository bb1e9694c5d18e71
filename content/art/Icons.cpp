/*
 * Paints the icons and the panel, each into a new buffer that a Painter draws on and the function
 * returns. Icon measures are fractions of the side, s, so the proportions hold at different sizes;
 * the panel works from its width, height and corner radius. Painting goes from back to front, with
 * a glow or shadow first, and each call blends over the ones before it, so the order of the calls
 * is part of the picture.
 */
#include "content/art/Icons.h"

#include "content/art/Painter.h"
#include "content/art/Palette.h"

#include <algorithm>
#include <numbers>

namespace content::art {

using engine::Vector2;

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// A four-pointed twinkle for shiny things.
void Sparkle(Painter& p, Vector2 c, float r, ColorF color) {
    p.Fill(Shape::Star(c, r, r * 0.28f, 4, 0.f, r * 0.05f), color);
}
} // namespace

// The disc and its glow have to fit the square: at size 100 the radius is 40 and the glow adds 8,
// ending 2 pixels short of the border.
engine::PixelBuffer PaintBubble(int size) {
    const Palette& pal = Palette::Aquarium();
    engine::PixelBuffer buf(size, size);
    Painter p(buf);
    const float s = static_cast<float>(size);
    const Vector2 c{s * 0.5f, s * 0.5f};
    const float r = s * 0.40f;
    // Glow paints only from the shape's edge outward, so the see-through middle is not whitened.
    p.Glow(Shape::Circle(c, r), s * 0.08f, pal.white.WithAlpha(0.35f));
    // Clear in the middle, tinted toward the rim like a real soap film.
    p.FillCircle(c, r,
                 Brush::Radial({c.x + r * 0.1f, c.y + r * 0.15f}, r,
                               {{0.f, pal.bubble.WithAlpha(0.10f)},
                                {0.7f, pal.waterSurface.Lighten(0.5f).WithAlpha(0.25f)},
                                {1.f, ColorF::Hex(0xC7B8FF, 0.55f)}}));
    // Drawn about half its own width inside r, so the ring ends at the disc's edge and does not
    // widen the bubble.
    p.StrokeCircle(c, r - s * 0.012f, s * 0.025f, pal.bubbleRim.Fade(0.8f));
    // Window reflection top left, a small dot below it, and a faint bounce light bottom right.
    p.FillEllipse({c.x - r * 0.42f, c.y - r * 0.45f}, r * 0.28f, r * 0.13f, -kPi / 4.f, pal.white.WithAlpha(0.9f));
    p.FillCircle({c.x - r * 0.66f, c.y - r * 0.05f}, r * 0.07f, pal.white.WithAlpha(0.8f));
    p.Stroke(Shape::Ellipse({c.x + r * 0.38f, c.y + r * 0.42f}, r * 0.32f, r * 0.08f, -kPi / 4.f), s * 0.015f,
             pal.white.WithAlpha(0.45f));
    return buf;
}

// The centre sits above the middle to leave room below. At size 100 the face ends at 87, the thick
// edge at 89.5, and the shadow has faded out by 93.5.
engine::PixelBuffer PaintCoin(int size) {
    const Palette& pal = Palette::Aquarium();
    engine::PixelBuffer buf(size, size);
    Painter p(buf);
    const float s = static_cast<float>(size);
    const Vector2 c{s * 0.5f, s * 0.47f};
    const float r = s * 0.40f;
    p.DropShadow(Shape::Circle(c, r), {0.f, s * 0.04f}, s * 0.05f, pal.shadow);
    // Thick edge, then a shaded face, then the engraved ring and star.
    p.FillCircle({c.x, c.y + s * 0.025f}, r, pal.goldDark);
    // The face hides the dark disc except for a crescent at the bottom, which gives the coin its
    // thickness.
    p.FillShaded(Shape::Circle(c, r), pal.gold, {.highlight = 0.5f, .shadow = 0.2f, .rim = 0.1f});
    p.StrokeCircle(c, r * 0.78f, s * 0.022f, pal.goldDark.WithAlpha(0.55f));
    p.StrokeCircle({c.x, c.y + s * 0.01f}, r * 0.78f, s * 0.012f, pal.goldLight.WithAlpha(0.6f));
    Shape star = Shape::Star(c, r * 0.5f, r * 0.23f, 5, 0.f, r * 0.05f);
    // The pale copy must go first: the dark star then covers all but its lower edges, and the star
    // looks cut in.
    p.Fill(star.Translated({0.f, s * 0.012f}), pal.goldLight.WithAlpha(0.8f));
    p.FillShaded(star, pal.goldDark.Lighten(0.15f), {.highlight = 0.25f, .shadow = 0.1f, .rim = 0.f});
    p.Stroke(Shape::Circle(c, r), s * 0.018f, pal.goldDark.Darken(0.15f));
    Sparkle(p, {c.x - r * 0.52f, c.y - r * 0.5f}, r * 0.22f, pal.white.WithAlpha(0.95f));
    return buf;
}

// Neighbouring facets share named corner points, so moving a point moves the facets and lines that
// meet there together and opens no gap.
engine::PixelBuffer PaintGem(int size) {
    const Palette& pal = Palette::Aquarium();
    engine::PixelBuffer buf(size, size);
    Painter p(buf);
    const float s = static_cast<float>(size);
    const float cx = s * 0.5f;
    // A brilliant cut seen from the side: flat table, crown, pointed pavilion.
    const float top = s * 0.2f, girdle = s * 0.4f, bottom = s * 0.86f;
    const float tableHalf = s * 0.2f, girdleHalf = s * 0.38f;
    const Vector2 tl{cx - tableHalf, top}, tr{cx + tableHalf, top};
    const Vector2 gl{cx - girdleHalf, girdle}, gr{cx + girdleHalf, girdle}, tip{cx, bottom};
    const Vector2 gm1{cx - girdleHalf * 0.38f, girdle}, gm2{cx + girdleHalf * 0.38f, girdle};
    Shape outline = Shape::Polygon({tl, tr, gr, tip, gl});
    p.DropShadow(outline, {0.f, s * 0.04f}, s * 0.05f, pal.shadow);
    // Shows as a border and also backs the facets: where two of them each half cover a pixel, they
    // add up to only 0.75, and this colour fills the rest.
    p.Fill(outline.Inflated(s * 0.02f), pal.gemDark.Darken(0.25f));
    // Crown facets.
    p.FillPolygon({tl, tr, gm2, gm1}, pal.gem.Lighten(0.35f));
    p.FillPolygon({tl, gm1, gl}, pal.gem.Lighten(0.15f));
    p.FillPolygon({tr, gr, gm2}, pal.gem);
    // Pavilion facets: light on the left, dark on the right.
    p.FillPolygon({gl, gm1, tip}, pal.gem.Lighten(0.05f));
    p.FillPolygon({gm1, gm2, tip}, pal.gem.Darken(0.05f));
    p.FillPolygon({gm2, gr, tip}, pal.gemDark);
    // Only the first pair needs its type named; the lines cover the joins between facets.
    for (auto [a, b] : {std::pair{tl, gm1}, {tr, gm2}, {gm1, tip}, {gm2, tip}, {gl, gr}})
        p.DrawLine(a, b, s * 0.012f, pal.gemLight.WithAlpha(0.55f));
    p.FillPolygon({{tl.x + s * 0.03f, top + s * 0.03f},
                   {cx - s * 0.02f, top + s * 0.03f},
                   {gm1.x - s * 0.02f, girdle - s * 0.03f}},
                  pal.white.WithAlpha(0.6f));
    Sparkle(p, {tr.x - s * 0.02f, top + s * 0.05f}, s * 0.1f, pal.white);
    return buf;
}

engine::PixelBuffer PaintHeart(int size, ColorF color) {
    const Palette& pal = Palette::Aquarium();
    engine::PixelBuffer buf(size, size);
    Painter p(buf);
    const float s = static_cast<float>(size);
    Shape heart = Shape::Heart({s * 0.5f, s * 0.5f}, s * 0.8f);
    p.DropShadow(heart, {0.f, s * 0.035f}, s * 0.05f, pal.shadow);
    // Has to come before the shaded heart, which leaves just a thin rim of it visible.
    p.Fill(heart.Inflated(s * 0.02f), color.Darken(0.3f));
    // The highlight position is a fraction of the shape's bounds, so 0.3 and 0.3 light the upper
    // left lobe.
    p.FillShaded(heart, color,
                 {.highlight = 0.35f, .shadow = 0.22f, .rim = 0.08f, .highlightX = 0.3f, .highlightY = 0.3f});
    p.FillEllipse({s * 0.32f, s * 0.34f}, s * 0.09f, s * 0.05f, -kPi / 4.f, pal.white.WithAlpha(0.85f));
    p.FillCircle({s * 0.24f, s * 0.45f}, s * 0.025f, pal.white.WithAlpha(0.7f));
    return buf;
}

engine::PixelBuffer PaintStar(int size) {
    const Palette& pal = Palette::Aquarium();
    engine::PixelBuffer buf(size, size);
    Painter p(buf);
    const float s = static_cast<float>(size);
    const Vector2 c{s * 0.5f, s * 0.53f};
    Shape star = Shape::Star(c, s * 0.44f, s * 0.22f, 5, 0.f, s * 0.06f);
    p.DropShadow(star, {0.f, s * 0.035f}, s * 0.05f, pal.shadow);
    p.Fill(star.Inflated(s * 0.02f), pal.goldDark);
    p.FillShaded(star, pal.gold,
                 {.highlight = 0.55f, .shadow = 0.2f, .rim = 0.1f, .highlightX = 0.4f, .highlightY = 0.3f});
    // A softer inner star reads as a bevel.
    p.Fill(Shape::Star({c.x, c.y - s * 0.01f}, s * 0.24f, s * 0.12f, 5, 0.f, s * 0.04f),
           pal.goldLight.WithAlpha(0.45f));
    return buf;
}

engine::PixelBuffer PaintRoundedPanel(int width, int height, float radius, ColorF fill, ColorF border) {
    const Palette& pal = Palette::Aquarium();
    engine::PixelBuffer buf(width, height);
    Painter p(buf);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float m = std::max(2.f, std::min(w, h) * 0.04f); // room for the shadow
    // The floor of 2 pixels keeps a border on panels with a radius of 0.
    const float bw = std::max(2.f, radius * 0.22f);
    // The extra half margin is for the shadow, which falls downward. For 200 by 100, m is 4: the
    // body spans y 4 to 94 and the shadow fades out at 98.4.
    Shape body = Shape::RoundedRect(m, m, w - 2.f * m, h - 2.5f * m, radius);
    p.DropShadow(body, {0.f, m * 0.6f}, m, pal.shadow);
    p.Fill(body, Brush::Linear({0.f, m}, fill.Lighten(0.25f), {0.f, h - m}, fill.Darken(0.04f)));
    // A pale line under the top edge and the border on top of everything.
    p.Stroke(
        Shape::RoundedRect(m + bw, m + bw, w - 2.f * (m + bw), h - 2.5f * m - 2.f * bw, std::max(radius - bw, 0.f)),
        std::max(1.f, bw * 0.35f), pal.white.WithAlpha(0.6f));
    // Pulled in by half its width, so its outer side lies on the body's edge. It comes last and
    // covers the outer half of the pale line.
    p.Stroke(body.Inflated(-bw * 0.5f), bw, border);
    return buf;
}

} // namespace content::art
