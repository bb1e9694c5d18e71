/*
 * Paints square pictures for the shop, each into a new pixel buffer that is returned by value. A
 * function wraps its buffer in a Painter and works from back to front, so the order of the calls
 * decides what covers what. Positions and sizes are fractions of the requested size, which lets
 * one drawing serve any resolution. The gem dog, the gem pile and the stand items share the Gem
 * helper.
 */
#include "content/art/ShopArt.h"

#include "content/art/Icons.h"
#include "content/art/Painter.h"
#include "content/art/Palette.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace content::art {

using engine::Vector2;

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// One cut gem: a crown over a pointed base, with a shine.
void Gem(Painter& p, Vector2 c, float r) {
    const Palette& pal = Palette::Aquarium();
    // The widest line sits a quarter of r above c and the point a full r below, so the gem is not
    // centred on c: with r 20 it reaches 15 up and 20 down.
    const std::vector<Vector2> outline{{c.x - r, c.y - r * 0.25f},
                                       {c.x - r * 0.55f, c.y - r * 0.75f},
                                       {c.x + r * 0.55f, c.y - r * 0.75f},
                                       {c.x + r, c.y - r * 0.25f},
                                       {c.x, c.y + r}};
    p.DropShadow(Shape::Polygon(outline), {0.f, r * 0.12f}, r * 0.15f, pal.shadow);
    // The gradient starts at c.y - r, above the flat top at 0.75 r, so the top edge is already an
    // eighth of the way toward the dark colour.
    p.FillPolygon(outline, Brush::Linear({c.x, c.y - r}, pal.gemLight, {c.x, c.y + r}, pal.gemDark));
    p.FillTriangle({c.x - r * 0.55f, c.y - r * 0.75f}, {c.x + r * 0.55f, c.y - r * 0.75f}, {c.x, c.y - r * 0.25f},
                   pal.gemLight.WithAlpha(0.8f));
    // The crown facet above ends in a point on this facet's top edge. Both are partly transparent,
    // so the gradient beneath still shows through.
    p.FillTriangle({c.x - r, c.y - r * 0.25f}, {c.x + r, c.y - r * 0.25f}, {c.x, c.y + r}, pal.gem.WithAlpha(0.55f));
    p.FillEllipse({c.x - r * 0.35f, c.y - r * 0.45f}, r * 0.18f, r * 0.08f, -kPi / 5.f, pal.white.WithAlpha(0.85f));
}
} // namespace

engine::PixelBuffer PaintJellyfish(int size) {
    engine::PixelBuffer buf(size, size);
    Painter p(buf);
    const float s = static_cast<float>(size);
    // The bell sits above the middle to leave room below: the tentacles end at 0.38 + 0.1 + 0.45 =
    // 0.93 of the size.
    const Vector2 c{s * 0.5f, s * 0.38f};
    const ColorF bell = ColorF::Hex(0xE58BD8);
    const ColorF deep = ColorF::Hex(0x9B59C9);
    p.Glow(Shape::Ellipse(c, s * 0.3f, s * 0.22f), s * 0.08f, bell.WithAlpha(0.35f));
    // Tentacles wave down from under the bell.
    for (int i = 0; i < 5; ++i) {
        // Subtracting 2 centres the five roots, from -0.2 s to 0.2 s. They start inside the bell's
        // outline, so the bell painted later covers the joins.
        const float x0 = c.x + (static_cast<float>(i) - 2.f) * s * 0.1f;
        std::vector<Vector2> line;
        for (int k = 0; k <= 8; ++k) {
            // t runs from 0 at the root to 1 at the tip, giving one full wave. Adding i to the
            // phase keeps neighbouring tentacles from swaying in step.
            const float t = static_cast<float>(k) / 8.f;
            line.push_back(
                {x0 + std::sin(t * kPi * 2.f + static_cast<float>(i)) * s * 0.03f, c.y + s * 0.1f + t * s * 0.45f});
        }
        p.DrawPolyline(line, s * 0.025f, deep.WithAlpha(0.75f));
    }
    // The bell: a dome with a scalloped rim.
    p.Fill(Shape::Ellipse(c, s * 0.3f, s * 0.24f),
           Brush::Radial({c.x - s * 0.06f, c.y - s * 0.08f}, s * 0.34f, bell.Lighten(0.4f).WithAlpha(0.95f),
                         deep.WithAlpha(0.9f)));
    // Six circles stand 0.1 s apart with a radius of 0.055 s, so they overlap slightly and form an
    // unbroken scalloped edge.
    for (int i = 0; i < 6; ++i)
        p.FillCircle({c.x + (static_cast<float>(i) - 2.5f) * s * 0.1f, c.y + s * 0.13f}, s * 0.055f,
                     deep.WithAlpha(0.9f));
    p.FillEllipse({c.x - s * 0.12f, c.y - s * 0.1f}, s * 0.08f, s * 0.035f, -kPi / 6.f, ColorF::Hex(0xFFFFFF, 0.8f));
    // A friendly face.
    p.FillCircle({c.x - s * 0.08f, c.y + s * 0.02f}, s * 0.025f, ColorF::Hex(0x3A1F4D));
    p.FillCircle({c.x + s * 0.08f, c.y + s * 0.02f}, s * 0.025f, ColorF::Hex(0x3A1F4D));
    p.Stroke(Shape::Ellipse({c.x, c.y + s * 0.06f}, s * 0.04f, s * 0.02f), s * 0.012f, ColorF::Hex(0x3A1F4D));
    return buf;
}

engine::PixelBuffer PaintGoldenCat(int size) {
    const Palette& pal = Palette::Aquarium();
    engine::PixelBuffer buf(size, size);
    Painter p(buf);
    const float s = static_cast<float>(size);
    const Vector2 c{s * 0.5f, s * 0.55f};
    // r is the head's half width. The features are placed in units of r, so changing it resizes
    // the face as a whole, while the line widths follow s.
    const float r = s * 0.3f;
    p.Glow(Shape::Circle(c, r), s * 0.1f, pal.goldLight.WithAlpha(0.5f));
    // Ears, head, then the face.
    for (float side : {-1.f, 1.f}) {
        // Both base corners of the ear lie inside the head's ellipse, so the head must be painted
        // afterwards to hide them.
        p.FillTriangle({c.x + side * r * 0.95f, c.y - r * 0.2f}, {c.x + side * r * 0.75f, c.y - r * 1.25f},
                       {c.x + side * r * 0.15f, c.y - r * 0.8f}, pal.goldDark);
        p.FillTriangle({c.x + side * r * 0.75f, c.y - r * 0.4f}, {c.x + side * r * 0.7f, c.y - r * 1.0f},
                       {c.x + side * r * 0.35f, c.y - r * 0.75f}, ColorF::Hex(0xF6A5A5));
    }
    // The shading fields not named here keep their defaults, including the highlight's position
    // and size.
    p.FillShaded(Shape::Ellipse(c, r, r * 0.88f), pal.gold, {.highlight = 0.5f, .shadow = 0.25f, .rim = 0.1f});
    for (float side : {-1.f, 1.f}) {
        p.FillEllipse({c.x + side * r * 0.38f, c.y - r * 0.05f}, r * 0.12f, r * 0.17f, 0.f, ColorF::Hex(0x2E2A24));
        p.FillCircle({c.x + side * r * 0.34f, c.y - r * 0.12f}, r * 0.05f, pal.white);
        // k draws two whiskers a side that fan out: 0.1 r apart at the cheek and 0.3 r apart at
        // the ends, which pass the head's edge.
        for (float k : {-1.f, 1.f})
            p.DrawLine({c.x + side * r * 0.3f, c.y + r * 0.3f + k * r * 0.05f},
                       {c.x + side * r * 1.15f, c.y + r * 0.25f + k * r * 0.15f}, s * 0.01f, pal.goldDark.Darken(0.2f));
    }
    p.FillTriangle({c.x - r * 0.1f, c.y + r * 0.18f}, {c.x + r * 0.1f, c.y + r * 0.18f}, {c.x, c.y + r * 0.3f},
                   ColorF::Hex(0xE57F7F));
    // Each ring is 0.1 r from the middle and 0.1 r in half width, so the pair touches at c.x and
    // reads as a muzzle.
    p.Stroke(Shape::Ellipse({c.x - r * 0.1f, c.y + r * 0.38f}, r * 0.1f, r * 0.06f), s * 0.012f,
             pal.goldDark.Darken(0.3f));
    p.Stroke(Shape::Ellipse({c.x + r * 0.1f, c.y + r * 0.38f}, r * 0.1f, r * 0.06f), s * 0.012f,
             pal.goldDark.Darken(0.3f));
    // A raised paw waving hello.
    p.FillShaded(Shape::Ellipse({c.x + r * 1.05f, c.y + r * 0.55f}, r * 0.2f, r * 0.26f, 0.2f), pal.goldLight);
    return buf;
}

engine::PixelBuffer PaintGemDog(int size) {
    const Palette& pal = Palette::Aquarium();
    engine::PixelBuffer buf(size, size);
    Painter p(buf);
    const float s = static_cast<float>(size);
    const Vector2 c{s * 0.5f, s * 0.48f};
    const float r = s * 0.28f;
    const ColorF fur = ColorF::Hex(0xD9A066);
    const ColorF dark = ColorF::Hex(0x8A5A33);
    // With no offset, the flat ellipse itself acts as the ground shadow just under the head.
    p.DropShadow(Shape::Ellipse({c.x, c.y + r * 1.1f}, r * 0.9f, r * 0.2f), {0.f, 0.f}, s * 0.03f, pal.shadow);
    // Floppy ears behind the head.
    for (float side : {-1.f, 1.f})
        p.FillEllipseShaded({c.x + side * r * 0.95f, c.y + r * 0.1f}, r * 0.3f, r * 0.6f, side * 0.35f, dark);
    // Painted after the ears to cover the places where they join the head.
    p.FillShaded(Shape::Ellipse(c, r, r * 0.92f), fur, {.highlight = 0.45f, .shadow = 0.25f, .rim = 0.1f});
    p.FillEllipseShaded({c.x, c.y + r * 0.35f}, r * 0.55f, r * 0.4f, 0.f, ColorF::Hex(0xF3D9B8));
    for (float side : {-1.f, 1.f}) {
        p.FillCircle({c.x + side * r * 0.38f, c.y - r * 0.18f}, r * 0.11f, ColorF::Hex(0x2B2018));
        p.FillCircle({c.x + side * r * 0.35f, c.y - r * 0.22f}, r * 0.04f, pal.white);
    }
    p.FillEllipse({c.x, c.y + r * 0.15f}, r * 0.16f, r * 0.11f, 0.f, ColorF::Hex(0x2B2018));
    p.FillEllipse({c.x, c.y + r * 0.62f}, r * 0.14f, r * 0.1f, 0.f, ColorF::Hex(0xE57F7F));
    // The gem it carries.
    Gem(p, {c.x + r * 0.85f, c.y + r * 0.95f}, r * 0.35f);
    return buf;
}

engine::PixelBuffer PaintGemPile(int size, int gems) {
    engine::PixelBuffer buf(size, size);
    Painter p(buf);
    const float s = static_cast<float>(size);
    // Zero and negative counts still give one gem, and anything above three gives the heap of
    // three.
    if (gems <= 1) {
        Gem(p, {s * 0.5f, s * 0.5f}, s * 0.34f);
    } else if (gems == 2) {
        Gem(p, {s * 0.36f, s * 0.55f}, s * 0.26f);
        Gem(p, {s * 0.64f, s * 0.45f}, s * 0.26f);
    } else {
        Gem(p, {s * 0.3f, s * 0.6f}, s * 0.22f);
        Gem(p, {s * 0.7f, s * 0.6f}, s * 0.22f);
        // The top gem comes last because its point hangs down in front of the lower two.
        Gem(p, {s * 0.5f, s * 0.38f}, s * 0.24f);
    }
    return buf;
}

engine::PixelBuffer PaintGift(int size, ColorF box) {
    const Palette& pal = Palette::Aquarium();
    engine::PixelBuffer buf(size, size);
    Painter p(buf);
    const float s = static_cast<float>(size);
    // The box spans 0.18 to 0.82 across and 0.36 to 0.84 down. The lid, ribbon and bow are all
    // placed from y, so they move with it.
    const float x = s * 0.18f, y = s * 0.36f, w = s * 0.64f, h = s * 0.48f;
    p.DropShadow(Shape::RoundedRect(x, y, w, h, s * 0.05f), {0.f, s * 0.03f}, s * 0.04f, pal.shadow);
    p.FillShaded(Shape::RoundedRect(x, y, w, h, s * 0.05f), box);
    p.FillShaded(Shape::RoundedRect(x - s * 0.04f, y - s * 0.02f, w + s * 0.08f, s * 0.14f, s * 0.04f),
                 box.Lighten(0.15f));
    // Painted after box and lid so it crosses both, from the lid's top at 0.34 s to the box's
    // bottom at 0.84 s.
    p.FillRoundedRect(s * 0.45f, y - s * 0.02f, s * 0.1f, h + s * 0.02f, s * 0.02f, pal.gold);
    // side mirrors the position and the tilt of the bow's loops. Their inner ends meet near the
    // middle, where the knot is painted over them.
    for (float side : {-1.f, 1.f})
        p.FillEllipseShaded({s * 0.5f + side * s * 0.12f, y - s * 0.08f}, s * 0.12f, s * 0.07f, side * 0.5f, pal.gold);
    p.FillCircle({s * 0.5f, y - s * 0.05f}, s * 0.05f, pal.goldDark);
    return buf;
}

engine::PixelBuffer PaintCheckMark(int size) {
    engine::PixelBuffer buf(size, size);
    Painter p(buf);
    const float s = static_cast<float>(size);
    p.FillShaded(Shape::Circle({s * 0.5f, s * 0.5f}, s * 0.38f), ColorF::Hex(0x5CC27A));
    // The short stroke runs down to the corner and the long one up to the right. The farthest end
    // is about 0.24 s from the centre, well inside the 0.38 s disc.
    p.DrawPolyline({{s * 0.3f, s * 0.52f}, {s * 0.44f, s * 0.66f}, {s * 0.7f, s * 0.36f}}, s * 0.09f,
                   ColorF::Hex(0xFFFFFF));
    return buf;
}

engine::PixelBuffer PaintStandItem(int size, int kind) {
    const Palette& pal = Palette::Aquarium();
    engine::PixelBuffer buf(size, size);
    Painter p(buf);
    const float s = static_cast<float>(size);
    const Vector2 c{s * 0.5f, s * 0.5f};
    // Kinds repeat every five, so 7 gives the gem. The remainder of a negative number is zero or
    // negative, so -2 falls to the default along with 4.
    switch (kind % 5) {
    case 0: p.FillStar(c, s * 0.4f, s * 0.18f, 5, pal.gold); break;
    case 1: p.FillHeart(c, s * 0.7f, pal.heart); break;
    case 2: Gem(p, c, s * 0.36f); break;
    case 3:
        p.FillShaded(Shape::Circle(c, s * 0.36f), pal.coral);
        p.FillCircle({c.x - s * 0.1f, c.y - s * 0.1f}, s * 0.08f, pal.white.WithAlpha(0.7f));
        break;
    default: p.FillShaded(Shape::Ellipse(c, s * 0.22f, s * 0.38f), pal.plant); break;
    }
    return buf;
}

} // namespace content::art
