/*
 * Paints the small interface pictures of the care screen, with one function for each picture and
 * no state kept between calls. The functions lay their shapes down back to front, so a later fill
 * covers an earlier one and changing the order of the calls changes the picture. Positions, radii
 * and line widths are fractions of the requested size, with y growing downward, so a drawing
 * scales with its sprite. Most square icons draw through a PaintCanvas, while the button, its
 * ring, the bars and the badge set up a PixelBuffer and a Painter over it themselves.
 */
#include "content/art/CareIcons.h"

#include "content/art/PaintCanvas.h"
#include "content/art/Painter.h"
#include "content/art/Palette.h"

#include <cmath>

namespace content::art {

using engine::Vector2;

using Canvas = PaintCanvas;

// At size 100 the ring has radius 45 around (50, 50), against the radius 42 of the face that
// PaintRoundButton draws at the same size.
engine::PixelBuffer PaintNeedRing(int size) {
    engine::PixelBuffer buf(size, size);
    Painter p(buf);
    const float s = static_cast<float>(size);
    p.StrokeCircle({s * 0.5f, s * 0.5f}, s * 0.45f, s * 0.08f, Palette::Aquarium().white);
    return buf;
}

engine::PixelBuffer PaintRoundButton(int size, ColorF face) {
    const Palette& pal = Palette::Aquarium();
    engine::PixelBuffer buf(size, size);
    Painter p(buf);
    const float s = static_cast<float>(size);
    // The face sits a little above the middle to leave room for the lip and the shadow. At size
    // 100 it is centred on (50, 47) with radius 42, so it ends at y = 89 and the lip below it at y
    // = 92.
    const Vector2 c{s * 0.5f, s * 0.47f};
    const float r = s * 0.42f;
    p.DropShadow(Shape::Circle(c, r), {0.f, s * 0.04f}, s * 0.05f, pal.shadow);
    // The same disc, darker and 0.03 lower. The face painted next covers all but a thin crescent
    // at the bottom, which gives the button its thickness.
    p.FillCircle({c.x, c.y + s * 0.03f}, r, face.Darken(0.3f));
    p.FillShaded(Shape::Circle(c, r), face, {.highlight = 0.35f, .shadow = 0.15f, .rim = 0.08f});
    p.StrokeCircle(c, r, s * 0.03f, pal.white.WithAlpha(0.9f));
    // A soft gloss across the top half.
    p.FillEllipse({c.x, c.y - r * 0.5f}, r * 0.62f, r * 0.3f, 0.f, pal.white.WithAlpha(0.22f));
    return buf;
}

engine::PixelBuffer PaintHandIcon(int size) {
    const Palette& pal = Palette::Aquarium();
    Canvas k(size);
    const float s = k.s;
    const ColorF skin = pal.cream;
    const ColorF line = pal.coralDark;
    // Palm, four fingers and a thumb, then a small heart above.
    k.p.FillRoundedRect(s * 0.30f, s * 0.42f, s * 0.40f, s * 0.36f, s * 0.14f, skin);
    // The outer fingers (i = 0 and 3) start lower than the middle two, and all four run down to
    // 0.52, well inside the palm that begins at 0.42, so no gap opens at the joints. At size 100
    // they stand at x = 34, 44.5, 55 and 65.5.
    for (int i = 0; i < 4; ++i) {
        const float x = s * (0.34f + 0.105f * static_cast<float>(i));
        const float top = s * (i == 0 || i == 3 ? 0.32f : 0.26f);
        k.p.FillCapsule({x, top}, {x, s * 0.52f}, s * 0.05f, skin);
    }
    k.p.FillCapsule({s * 0.30f, s * 0.62f}, {s * 0.20f, s * 0.50f}, s * 0.055f, skin);
    // Stroked after the fingers and thumb, so the palm's edge stays visible across their roots.
    k.p.StrokeRoundedRect(s * 0.30f, s * 0.42f, s * 0.40f, s * 0.36f, s * 0.14f, s * 0.02f, line.WithAlpha(0.5f));
    k.p.FillHeart({s * 0.72f, s * 0.24f}, s * 0.2f, pal.heart);
    return k.buf;
}

engine::PixelBuffer PaintFoodIcon(int size) {
    const Palette& pal = Palette::Aquarium();
    Canvas k(size);
    const float s = k.s;
    // A little worm curling over a bowl.
    const ColorF worm = ColorF::Hex(0xE9857A);
    k.p.DrawPolyline({{s * 0.30f, s * 0.44f},
                      {s * 0.40f, s * 0.30f},
                      {s * 0.52f, s * 0.36f},
                      {s * 0.62f, s * 0.26f},
                      {s * 0.72f, s * 0.34f}},
                     s * 0.09f, worm);
    // The head is centred on the last point of the worm's polyline, so the two must move together.
    k.p.FillCircle({s * 0.72f, s * 0.34f}, s * 0.05f, worm.Lighten(0.2f));
    // The bowl's rim is as wide as the top edge of the polygon below: 0.5 minus and plus 0.32
    // gives 0.18 and 0.82. The polygon then covers its lower half, leaving the upper half as the
    // far side of the opening.
    k.p.FillEllipse({s * 0.5f, s * 0.56f}, s * 0.32f, s * 0.08f, 0.f, pal.accent.Darken(0.2f));
    k.p.Fill(Shape::Polygon(
                 {{s * 0.18f, s * 0.56f}, {s * 0.82f, s * 0.56f}, {s * 0.68f, s * 0.78f}, {s * 0.32f, s * 0.78f}}),
             Brush::Linear({0.f, s * 0.56f}, pal.accent, {0.f, s * 0.78f}, pal.accent.Darken(0.25f)));
    k.p.FillEllipse({s * 0.38f, s * 0.63f}, s * 0.07f, s * 0.025f, 0.f, pal.white.WithAlpha(0.5f));
    return k.buf;
}

engine::PixelBuffer PaintShowerIcon(int size) {
    const Palette& pal = Palette::Aquarium();
    Canvas k(size);
    const float s = k.s;
    // A watering can's rose with drops falling.
    const ColorF metal = ColorF::Hex(0x9FD8E8);
    k.p.DrawLine({s * 0.62f, s * 0.18f}, {s * 0.50f, s * 0.34f}, s * 0.07f, metal.Darken(0.2f));
    // Painted after the handle, so the rose hides the handle's lower end at (0.50, 0.34).
    k.p.FillShaded(Shape::Ellipse({s * 0.46f, s * 0.40f}, s * 0.22f, s * 0.10f, -0.35f), metal);
    // The i % 2 term lowers every second drop by 0.07, so the five drops between x = 0.28 and 0.64
    // fall in two staggered rows.
    for (int i = 0; i < 5; ++i) {
        const float x = s * (0.28f + 0.09f * static_cast<float>(i));
        const float y = s * (0.60f + 0.07f * static_cast<float>(i % 2));
        k.p.FillDroplet({x, y}, s * 0.12f, pal.waterSurface.Lighten(0.2f));
    }
    return k.buf;
}

engine::PixelBuffer PaintMoonIcon(int size) {
    const Palette& pal = Palette::Aquarium();
    Canvas k(size);
    const float s = k.s;
    const ColorF moon = ColorF::Hex(0xFFE7A0);
    // The halo follows the moon's own circle and goes first, so that the moon covers its inside.
    k.p.Glow(Shape::Circle({s * 0.48f, s * 0.52f}, s * 0.26f), s * 0.06f, moon.WithAlpha(0.4f));
    k.p.FillShaded(Shape::Circle({s * 0.48f, s * 0.52f}, s * 0.26f), moon,
                   {.highlight = 0.3f, .shadow = 0.1f, .rim = 0.05f});
    // The bite that makes it a crescent.
    k.p.FillCircle({s * 0.62f, s * 0.42f}, s * 0.22f, ColorF{0.f, 0.f, 0.f, 0.f});
    // This disc's centre is about 0.17 up and to the right of the moon's. Since 0.17 + 0.22 is
    // more than the moon's 0.26, it reaches past the moon's edge and leaves an open crescent, not
    // a ring.
    k.p.Fill(Shape::Circle({s * 0.62f, s * 0.42f}, s * 0.22f), ColorF::Hex(0x5E6FB8));
    k.p.FillStar({s * 0.74f, s * 0.24f}, s * 0.07f, s * 0.03f, 4, pal.white);
    k.p.FillStar({s * 0.80f, s * 0.50f}, s * 0.05f, s * 0.02f, 4, pal.white.WithAlpha(0.8f));
    return k.buf;
}

engine::PixelBuffer PaintBook(int size) {
    const Palette& pal = Palette::Aquarium();
    Canvas k(size);
    const float s = k.s;
    const ColorF cover = ColorF::Hex(0x3F8F7A);
    // One shadow serves the whole book: its outline spans cover and pages together, 0.2 to 0.8
    // across and 0.18 to 0.84 down.
    k.p.DropShadow(Shape::RoundedRect(s * 0.2f, s * 0.18f, s * 0.6f, s * 0.66f, s * 0.06f), {0.f, s * 0.03f}, s * 0.04f,
                   pal.shadow);
    // The pages reach 0.80 across and 0.84 down while the cover stops at 0.74 and 0.80, so a strip
    // of cream shows on the right and along the bottom. Resizing the cover alone changes how much
    // paper shows.
    k.p.FillRoundedRect(s * 0.24f, s * 0.2f, s * 0.56f, s * 0.64f, s * 0.05f, pal.cream);
    k.p.FillShaded(Shape::RoundedRect(s * 0.2f, s * 0.18f, s * 0.54f, s * 0.62f, s * 0.06f), cover);
    k.p.FillRoundedRect(s * 0.2f, s * 0.18f, s * 0.08f, s * 0.62f, s * 0.04f, cover.Darken(0.25f));
    k.p.FillHeart({s * 0.5f, s * 0.46f}, s * 0.2f, pal.coral);
    return k.buf;
}

engine::PixelBuffer PaintPointingHand(int size) {
    const Palette& pal = Palette::Aquarium();
    Canvas k(size);
    const float s = k.s;
    const ColorF skin = pal.cream;
    const ColorF line = pal.coralDark.WithAlpha(0.6f);
    const Shape palm = Shape::RoundedRect(s * 0.30f, s * 0.12f, s * 0.40f, s * 0.40f, s * 0.14f);
    const Shape finger = Shape::Capsule({s * 0.5f, s * 0.45f}, {s * 0.5f, s * 0.86f}, s * 0.075f);
    k.p.DropShadow(palm, {s * 0.02f, s * 0.03f}, s * 0.04f, pal.shadow);
    // Both outlines go down before either skin fill. If each shape were outlined and filled in
    // turn, the second outline would cut across the first one's skin where finger and palm
    // overlap.
    k.p.Fill(finger.Inflated(s * 0.02f), line);
    k.p.Fill(palm.Inflated(s * 0.02f), line);
    k.p.Fill(finger, skin);
    k.p.Fill(palm, skin);
    k.p.DrawLine({s * 0.38f, s * 0.40f}, {s * 0.38f, s * 0.50f}, s * 0.02f, line);
    k.p.DrawLine({s * 0.62f, s * 0.40f}, {s * 0.62f, s * 0.50f}, s * 0.02f, line);
    return k.buf;
}

engine::PixelBuffer PaintArrow(int size, ColorF color) {
    const Palette& pal = Palette::Aquarium();
    Canvas k(size);
    const float s = k.s;
    // The points run clockwise from the shaft's top left corner, with the tip at (0.5, 0.9).
    // Inflating then pushes the outline outward, so the painted arrow is slightly larger than
    // these numbers.
    const Shape arrow = Shape::Polygon({{s * 0.38f, s * 0.1f},
                                        {s * 0.62f, s * 0.1f},
                                        {s * 0.62f, s * 0.5f},
                                        {s * 0.84f, s * 0.5f},
                                        {s * 0.5f, s * 0.9f},
                                        {s * 0.16f, s * 0.5f},
                                        {s * 0.38f, s * 0.5f}})
                            .Inflated(s * 0.02f);
    k.p.DropShadow(arrow, {0.f, s * 0.03f}, s * 0.04f, pal.shadow);
    // The white border is the arrow grown once more and filled underneath. After the coloured
    // arrow lands on it, only the outer 0.03 remains, 3 pixels at size 100.
    k.p.Fill(arrow.Inflated(s * 0.03f), pal.white);
    k.p.FillShaded(arrow, color);
    return k.buf;
}

engine::PixelBuffer PaintGunk(int size) {
    Canvas k(size);
    const float s = k.s;
    const ColorF gunk = ColorF::Hex(0x7A8A3A, 0.85f);
    // Both arrays are read with the same index, so another blotch needs an entry in each and a
    // higher loop bound.
    const Vector2 spots[] = {{0.3f, 0.35f}, {0.62f, 0.3f}, {0.45f, 0.62f}, {0.72f, 0.66f}, {0.25f, 0.7f}};
    const float radii[] = {0.11f, 0.08f, 0.13f, 0.07f, 0.06f};
    for (int i = 0; i < 5; ++i) {
        const Vector2 c{spots[i].x * s, spots[i].y * s};
        // The factor 0.8 flattens the blotch, and the turn grows by 0.4 with each index so that
        // they don't all lie the same way. At size 100 the first is centred on (30, 35) with radii
        // 11 and 8.8.
        k.p.Fill(Shape::Ellipse(c, radii[i] * s, radii[i] * s * 0.8f, 0.4f * static_cast<float>(i)), gunk);
        // The highlight's offset and size follow the blotch's radius, so it stays inside at any
        // scale: for the first one at size 100, centre (26.7, 31.7) and radius 2.75.
        k.p.FillCircle({c.x - radii[i] * s * 0.3f, c.y - radii[i] * s * 0.3f}, radii[i] * s * 0.25f,
                       gunk.Lighten(0.3f).WithAlpha(0.6f));
    }
    return k.buf;
}

engine::PixelBuffer PaintShowerhead(int size) {
    const Palette& pal = Palette::Aquarium();
    Canvas k(size);
    const float s = k.s;
    const ColorF metal = ColorF::Hex(0xB8D8E0);
    k.p.FillRoundedRect(s * 0.44f, 0.f, s * 0.12f, s * 0.45f, s * 0.05f, metal.Darken(0.15f));
    const Shape head =
        Shape::Polygon({{s * 0.3f, s * 0.45f}, {s * 0.7f, s * 0.45f}, {s * 0.86f, s * 0.72f}, {s * 0.14f, s * 0.72f}});
    k.p.DropShadow(head, {0.f, s * 0.02f}, s * 0.03f, pal.shadow);
    k.p.FillShaded(head, metal);
    k.p.FillRoundedRect(s * 0.12f, s * 0.7f, s * 0.76f, s * 0.08f, s * 0.04f, metal.Darken(0.3f));
    // The holes lie on the centre line of the plate just painted, 0.7 + 0.08 / 2 = 0.74, at x =
    // 0.22, 0.36, 0.50, 0.64 and 0.78.
    for (int i = 0; i < 5; ++i)
        k.p.FillCircle({s * (0.22f + 0.14f * static_cast<float>(i)), s * 0.74f}, s * 0.018f, pal.waterDeep);
    return k.buf;
}

engine::PixelBuffer PaintDrop(int size) {
    const Palette& pal = Palette::Aquarium();
    Canvas k(size);
    const float s = k.s;
    // WithAlpha replaces the alpha instead of scaling it, so the drop gets 0.9 whatever alpha the
    // palette's colour has.
    k.p.FillDroplet({s * 0.5f, s * 0.5f}, s * 0.8f, pal.waterSurface.Lighten(0.35f).WithAlpha(0.9f));
    k.p.FillCircle({s * 0.42f, s * 0.58f}, s * 0.08f, pal.white.WithAlpha(0.8f));
    return k.buf;
}

engine::PixelBuffer PaintBarFrame(int width, int height) {
    const Palette& pal = Palette::Aquarium();
    engine::PixelBuffer buf(width, height);
    Painter p(buf);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    p.FillRoundedRect(0.f, 0.f, w, h, h * 0.5f, pal.panelBorder);
    // The track is inset by 0.12 of the height on every side, and its corner radius 0.38 is half
    // its own height 0.76, so it stays a pill within an even border. A 200 by 40 frame gets an
    // inset of 4.8 and a track of 190.4 by 30.4.
    p.FillRoundedRect(h * 0.12f, h * 0.12f, w - h * 0.24f, h * 0.76f, h * 0.38f,
                      Brush::Linear({0.f, 0.f}, pal.waterDeep.Darken(0.3f), {0.f, h}, pal.waterDeep));
    return buf;
}

engine::PixelBuffer PaintBarFill(int width, int height) {
    const Palette& pal = Palette::Aquarium();
    engine::PixelBuffer buf(width, height);
    Painter p(buf);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    p.FillRoundedRect(0.f, 0.f, w, h, h * 0.5f,
                      Brush::Linear({0.f, 0.f}, pal.white, {0.f, h}, pal.white.Darken(0.25f)));
    // The inset follows the height, not the width, so the stripe keeps clear of the round ends
    // however long the bar is. In a 200 by 40 bar it runs from x = 12 to 188 and y = 6 to 14.8.
    p.FillRoundedRect(h * 0.3f, h * 0.15f, w - h * 0.6f, h * 0.22f, h * 0.11f, pal.white.WithAlpha(0.55f));
    return buf;
}

engine::PixelBuffer PaintLogoBadge(int width, int height) {
    const Palette& pal = Palette::Aquarium();
    engine::PixelBuffer buf(width, height);
    Painter p(buf);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float plateTop = h * 0.32f;
    // Gills: three feathery fronds on each side, behind the plate.
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 3; ++i) {
            // The angle is measured from straight up, and the sign of side mirrors it, so one loop
            // body serves both sides. The fronds lean out by 0.35, 0.65 and 0.95 radians.
            const float angle = (0.35f + 0.3f * static_cast<float>(i)) * static_cast<float>(side);
            const Vector2 base{w * 0.5f + static_cast<float>(side) * w * 0.22f, plateTop + h * 0.08f};
            // Sine moves the tip outward and cosine lifts it. With h = 100 the base is at y = 40;
            // the first tip lands about 11 out at y = 12, the third about 26 out at y = 23.
            const Vector2 tip{base.x + std::sin(angle) * h * 0.32f, base.y - std::cos(angle) * h * 0.3f};
            p.FillCapsule(base, tip, h * 0.06f, pal.gillPink);
            p.FillCircle(tip, h * 0.07f, pal.gillPink.Lighten(0.2f));
        }
    }
    // The plate starts at 0.32 of the height and the fronds are rooted at 0.40, so filling it
    // after them hides their roots.
    const Shape plate = Shape::RoundedRect(w * 0.06f, plateTop, w * 0.88f, h * 0.6f, h * 0.2f);
    p.DropShadow(plate, {0.f, h * 0.04f}, h * 0.05f, pal.shadow);
    p.FillShaded(plate, pal.coral, {.highlight = 0.3f, .shadow = 0.18f, .rim = 0.1f});
    p.Stroke(plate, h * 0.03f, pal.white);
    // Bubbles along the plate.
    for (int i = 0; i < 4; ++i) {
        const Vector2 c{w * (0.16f + 0.22f * static_cast<float>(i)), plateTop + h * 0.5f};
        p.StrokeCircle(c, h * 0.025f, h * 0.01f, pal.white.WithAlpha(0.4f));
    }
    return buf;
}

} // namespace content::art
