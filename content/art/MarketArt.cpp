/*
 * Paints the market's foods, hats and eggs, and a few interface pictures around them. A food or
 * hat id is split by arithmetic into a kind and a colour: the kind picks a function from a table,
 * the colour comes from a list, and the function draws on a fresh canvas in fractions of its side.
 * The order of the tables and lists therefore decides which picture an id shows. Later strokes
 * cover earlier ones, so parts that lie behind are drawn first.
 */
#include "content/art/MarketArt.h"

#include "content/art/PaintCanvas.h"
#include "content/art/Painter.h"
#include "content/art/Palette.h"
#include "content/art/PetParts.h"

#include <array>
#include <cmath>

namespace content::art {
namespace {

using engine::Vector2;

using Canvas = PaintCanvas;

// The position in this list is the flavour number that PaintMarketFood works out, so reordering it
// recolours existing foods.
constexpr std::array<std::uint32_t, 6> kFlavours{0xE9857A, 0x8BCB6B, 0xF2C14E, 0x9C7BD8, 0x5FB8D9, 0xF08DB8};
constexpr std::array<std::uint32_t, 5> kHatColours{0x3B3F6B, 0xD9534F, 0x4FA36B, 0xF2C14E, 0x8E6BD1};

void Worm(Canvas& k, ColorF c) {
    k.p.DrawPolyline(
        {k.At(0.22f, 0.60f), k.At(0.34f, 0.40f), k.At(0.50f, 0.55f), k.At(0.64f, 0.36f), k.At(0.78f, 0.50f)},
        k.s * 0.12f, c);
    // The head sits on the last point of the body and is a little wider, radius 0.07 against the
    // body's half thickness of 0.06. Move both together.
    k.p.FillCircle(k.At(0.78f, 0.50f), k.s * 0.07f, c.Lighten(0.25f));
    k.p.FillCircle(k.At(0.80f, 0.47f), k.s * 0.02f, ColorF::Hex(0x2B2B2B));
}

void Berries(Canvas& k, ColorF c) {
    k.p.FillEllipse(k.At(0.52f, 0.24f), k.s * 0.12f, k.s * 0.05f, -0.5f, ColorF::Hex(0x4FA36B));
    // Also the order of painting: the top berry comes last, so it lies in front of the others and
    // over the leaf.
    const Vector2 at[] = {k.At(0.38f, 0.48f), k.At(0.62f, 0.48f), k.At(0.50f, 0.68f), k.At(0.50f, 0.36f)};
    for (const Vector2& p : at) {
        k.p.FillShaded(Shape::Circle(p, k.s * 0.14f), c);
        k.p.FillCircle(p + Vector2{-k.s * 0.04f, -k.s * 0.05f}, k.s * 0.03f, c.Lighten(0.6f));
    }
}

void Flake(Canvas& k, ColorF c) {
    k.p.FillPolygon(
        {k.At(0.20f, 0.40f), k.At(0.55f, 0.22f), k.At(0.82f, 0.42f), k.At(0.70f, 0.78f), k.At(0.30f, 0.74f)}, c);
    k.p.FillPolygon({k.At(0.34f, 0.46f), k.At(0.56f, 0.34f), k.At(0.68f, 0.50f), k.At(0.46f, 0.62f)}, c.Lighten(0.35f));
}

void Shrimp(Canvas& k, ColorF c) {
    for (int i = 0; i < 5; ++i) {
        // The angle runs from 3.6 down to 1.4 radians. As y grows downward, the body curls from
        // the left round to the bottom, while the radius shrinks from 0.12 to 0.072 towards the
        // tail.
        const float a = 3.6f - 0.55f * static_cast<float>(i);
        const Vector2 p = k.At(0.5f + 0.24f * std::cos(a), 0.52f + 0.24f * std::sin(a));
        k.p.FillShaded(Shape::Circle(p, k.s * (0.12f - 0.012f * static_cast<float>(i))), c);
    }
    // The eye and feeler are placed by hand on the first segment, near (0.28, 0.41), and do not
    // follow if the arc changes.
    k.p.FillCircle(k.At(0.28f, 0.42f), k.s * 0.025f, ColorF::Hex(0x2B2B2B));
    k.p.DrawLine(k.At(0.25f, 0.40f), k.At(0.12f, 0.22f), k.s * 0.02f, c.Darken(0.3f));
}

void Pellets(Canvas& k, ColorF c) {
    const Vector2 at[] = {k.At(0.30f, 0.66f), k.At(0.50f, 0.68f), k.At(0.70f, 0.66f),
                          k.At(0.40f, 0.50f), k.At(0.60f, 0.50f), k.At(0.50f, 0.34f)};
    // The rectangle is given by its corner, so half the width and height are taken off to centre
    // it. Pellets are 0.18 wide and 0.20 apart, which leaves a thin gap.
    for (const Vector2& p : at)
        k.p.FillShaded(Shape::RoundedRect(p.x - k.s * 0.09f, p.y - k.s * 0.07f, k.s * 0.18f, k.s * 0.14f, k.s * 0.05f),
                       c);
}

void Jelly(Canvas& k, ColorF c) {
    k.p.FillShaded(Shape::Ellipse(k.At(0.5f, 0.42f), k.s * 0.28f, k.s * 0.20f), c.WithAlpha(0.9f));
    for (int i = 0; i < 4; ++i) {
        // The four tentacles start at 0.32, 0.44, 0.56 and 0.68, evenly about the middle of the
        // bell.
        const float x = 0.32f + 0.12f * static_cast<float>(i);
        k.p.DrawPolyline({k.At(x, 0.58f), k.At(x - 0.03f, 0.70f), k.At(x + 0.02f, 0.82f)}, k.s * 0.04f,
                         c.Darken(0.15f));
    }
    k.p.FillEllipse(k.At(0.42f, 0.34f), k.s * 0.08f, k.s * 0.04f, -0.3f, c.Lighten(0.6f));
}

using FoodPainter = void (*)(Canvas&, ColorF);
// The index is the food's kind. A new entry changes the divisor in PaintMarketFood, and with it
// the pictures of existing ids.
constexpr std::array<FoodPainter, 6> kFoods{&Worm, &Berries, &Flake, &Shrimp, &Pellets, &Jelly};

// Shared by the two brimmed hats, which call it first so that the crown of the hat stands in front
// of it.
void Brim(Canvas& k, ColorF c) { k.p.FillEllipse(k.At(0.5f, 0.74f), k.s * 0.40f, k.s * 0.09f, 0.f, c.Darken(0.15f)); }

void TopHat(Canvas& k, ColorF c) {
    Brim(k, c);
    k.p.FillShaded(Shape::RoundedRect(k.s * 0.30f, k.s * 0.22f, k.s * 0.40f, k.s * 0.52f, k.s * 0.04f), c);
    k.p.FillRoundedRect(k.s * 0.30f, k.s * 0.58f, k.s * 0.40f, k.s * 0.08f, 0.f, c.Lighten(0.5f));
}

void Crown(Canvas& k, ColorF c) {
    // The metal keeps its gold whatever colour is asked for; c only tints the three jewels.
    const ColorF gold = ColorF::Hex(0xF2C14E);
    k.p.FillPolygon({k.At(0.18f, 0.76f), k.At(0.18f, 0.36f), k.At(0.34f, 0.54f), k.At(0.50f, 0.26f), k.At(0.66f, 0.54f),
                     k.At(0.82f, 0.36f), k.At(0.82f, 0.76f)},
                    gold);
    for (float x : {0.30f, 0.50f, 0.70f}) k.p.FillCircle(k.At(x, 0.66f), k.s * 0.05f, c.Lighten(0.2f));
}

void Beanie(Canvas& k, ColorF c) {
    k.p.FillShaded(Shape::Ellipse(k.At(0.5f, 0.62f), k.s * 0.34f, k.s * 0.28f), c);
    k.p.FillRoundedRect(k.s * 0.14f, k.s * 0.66f, k.s * 0.72f, k.s * 0.14f, 0.f, c.Darken(0.2f));
    k.p.FillCircle(k.At(0.5f, 0.30f), k.s * 0.09f, c.Lighten(0.5f));
}

void Cap(Canvas& k, ColorF c) {
    k.p.FillShaded(Shape::Ellipse(k.At(0.46f, 0.60f), k.s * 0.30f, k.s * 0.24f), c);
    k.p.FillEllipse(k.At(0.74f, 0.74f), k.s * 0.22f, k.s * 0.06f, 0.1f, c.Darken(0.25f));
    // Painted after the peak, so the band covers its inner end and the peak seems to come out from
    // under the cap.
    k.p.FillRoundedRect(k.s * 0.14f, k.s * 0.70f, k.s * 0.62f, k.s * 0.08f, 0.f, c.Darken(0.1f));
}

void PartyCone(Canvas& k, ColorF c) {
    k.p.FillTriangle(k.At(0.5f, 0.14f), k.At(0.24f, 0.80f), k.At(0.76f, 0.80f), c);
    for (float y : {0.42f, 0.62f})
        k.p.DrawLine(k.At(0.5f - (y - 0.1f) * 0.38f, y), k.At(0.5f + (y - 0.1f) * 0.38f, y), k.s * 0.05f,
                     c.Lighten(0.55f));
    k.p.FillStar(k.At(0.5f, 0.14f), k.s * 0.09f, k.s * 0.04f, 5, ColorF::Hex(0xF2C14E));
}

void Bow(Canvas& k, ColorF c) {
    k.p.FillTriangle(k.At(0.5f, 0.52f), k.At(0.14f, 0.30f), k.At(0.14f, 0.76f), c);
    k.p.FillTriangle(k.At(0.5f, 0.52f), k.At(0.86f, 0.30f), k.At(0.86f, 0.76f), c);
    // The knot comes last to hide the point where the two triangles meet.
    k.p.FillCircle(k.At(0.5f, 0.52f), k.s * 0.09f, c.Darken(0.2f));
}

void Flower(Canvas& k, ColorF c) {
    for (int i = 0; i < 6; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 6.f;
        // Neighbouring petals are 0.2 apart with a radius of 0.13, so they overlap. They stop 0.07
        // short of the centre, a hole the yellow disc then fills.
        k.p.FillCircle(k.At(0.5f + 0.2f * std::cos(a), 0.52f + 0.2f * std::sin(a)), k.s * 0.13f, c.Lighten(0.25f));
    }
    k.p.FillCircle(k.At(0.5f, 0.52f), k.s * 0.12f, ColorF::Hex(0xF2C14E));
}

void Witch(Canvas& k, ColorF c) {
    Brim(k, c);
    k.p.FillPolygon(
        {k.At(0.30f, 0.72f), k.At(0.48f, 0.30f), k.At(0.72f, 0.14f), k.At(0.60f, 0.36f), k.At(0.70f, 0.72f)}, c);
    k.p.FillRoundedRect(k.s * 0.32f, k.s * 0.62f, k.s * 0.38f, k.s * 0.07f, 0.f, ColorF::Hex(0xF2C14E));
}

void Helmet(Canvas& k, ColorF c) {
    k.p.FillShaded(Shape::Ellipse(k.At(0.5f, 0.56f), k.s * 0.36f, k.s * 0.26f), c);
    k.p.FillRoundedRect(k.s * 0.16f, k.s * 0.62f, k.s * 0.68f, k.s * 0.12f, k.s * 0.05f, c.Darken(0.35f));
    k.p.DrawLine(k.At(0.5f, 0.32f), k.At(0.5f, 0.16f), k.s * 0.04f, c.Darken(0.3f));
    k.p.FillCircle(k.At(0.5f, 0.16f), k.s * 0.05f, ColorF::Hex(0xD9534F));
}

// Hats share the foods' function type because the signature is the same. The index is the hat's
// kind: with a tenth entry, id 9 would show that one instead of a recoloured top hat.
constexpr std::array<FoodPainter, 9> kHats{&TopHat, &Crown, &Beanie, &Cap, &PartyCone, &Bow, &Flower, &Witch, &Helmet};

} // namespace

engine::PixelBuffer PaintMarketFood(int id, int size) {
    Canvas k(size);
    const int n = static_cast<int>(kFoods.size());
    const int kind = ((id % n) + n) % n;
    // Adding the kind shifts the colours along each row of six, so neighbouring foods differ in
    // colour as well as shape. Id 7 has kind 1 and flavour 1 + 1 = 2, yellow berries. Ids 0 to 35
    // give 36 different pairs.
    const int flavour = ((id / n) + kind) % static_cast<int>(kFlavours.size());
    kFoods[static_cast<std::size_t>(kind)](k, ColorF::Hex(kFlavours[static_cast<std::size_t>(flavour)]));
    return k.buf;
}

engine::PixelBuffer PaintMarketHat(int id, int size) {
    Canvas k(size);
    const int n = static_cast<int>(kHats.size());
    const int kind = ((id % n) + n) % n;
    // The colour changes after each full round of nine kinds: id 20 is kind 2 in colour 2, a green
    // beanie.
    const int colour = (id / n) % static_cast<int>(kHatColours.size());
    kHats[static_cast<std::size_t>(kind)](k, ColorF::Hex(kHatColours[static_cast<std::size_t>(colour)]));
    return k.buf;
}

engine::PixelBuffer PaintEggGroup(int race, int size) {
    // The first argument wraps at 9, so races 2 and 11 share it; the second still carries the full
    // race number.
    const PetLook look = PetLook::For(race % 9, race);
    return PaintEgg(size, size, look.body.Lighten(0.2f), look.mark, race);
}

engine::PixelBuffer PaintPadlock(int size) {
    Canvas k(size);
    const ColorF metal = ColorF::Hex(0xC9CCD6);
    // The shackle is a whole ring whose lower part, from 0.44 down, is hidden by the body painted
    // next.
    k.p.Stroke(Shape::Ellipse(k.At(0.5f, 0.40f), k.s * 0.18f, k.s * 0.20f), k.s * 0.07f, metal.Darken(0.2f));
    k.p.FillShaded(Shape::RoundedRect(k.s * 0.24f, k.s * 0.44f, k.s * 0.52f, k.s * 0.40f, k.s * 0.08f),
                   ColorF::Hex(0xF2C14E));
    k.p.FillCircle(k.At(0.5f, 0.60f), k.s * 0.06f, ColorF::Hex(0x6B4E1E));
    k.p.FillRoundedRect(k.s * 0.48f, k.s * 0.60f, k.s * 0.04f, k.s * 0.12f, 0.f, ColorF::Hex(0x6B4E1E));
    return k.buf;
}

engine::PixelBuffer PaintChef(int size) {
    Canvas k(size);
    const Palette& pal = Palette::Aquarium();
    // An octopus in a chef's hat.
    const ColorF body = ColorF::Hex(0xE98AA0);
    for (int i = 0; i < 5; ++i) {
        const float x = 0.26f + 0.12f * static_cast<float>(i);
        // The legs start at 0.62, inside the body's outline, so the body painted afterwards hides
        // their upper ends.
        k.p.DrawPolyline({k.At(x, 0.62f), k.At(x - 0.04f, 0.76f), k.At(x + 0.02f, 0.88f)}, k.s * 0.07f,
                         body.Darken(0.1f));
    }
    k.p.FillShaded(Shape::Ellipse(k.At(0.5f, 0.56f), k.s * 0.28f, k.s * 0.22f), body);
    k.p.FillCircle(k.At(0.41f, 0.54f), k.s * 0.04f, ColorF::Hex(0x2B2B2B));
    k.p.FillCircle(k.At(0.59f, 0.54f), k.s * 0.04f, ColorF::Hex(0x2B2B2B));
    k.p.FillRoundedRect(k.s * 0.34f, k.s * 0.24f, k.s * 0.32f, k.s * 0.14f, k.s * 0.03f, pal.white);
    // The three puffs reach down to 0.29 and overlap the hat's band, which starts at 0.24, so the
    // two read as one white shape.
    for (float x : {0.36f, 0.50f, 0.64f}) k.p.FillCircle(k.At(x, 0.20f), k.s * 0.09f, pal.white);
    return k.buf;
}

engine::PixelBuffer PaintCross(int size) {
    Canvas k(size);
    const ColorF white = Palette::Aquarium().white;
    k.p.DrawLine(k.At(0.25f, 0.25f), k.At(0.75f, 0.75f), k.s * 0.16f, white);
    k.p.DrawLine(k.At(0.75f, 0.25f), k.At(0.25f, 0.75f), k.s * 0.16f, white);
    return k.buf;
}

engine::PixelBuffer PaintPageDot(int size, bool current) {
    Canvas k(size);
    const Palette& pal = Palette::Aquarium();
    if (current)
        k.p.FillShaded(Shape::Circle(k.At(0.5f, 0.5f), k.s * 0.42f), pal.accent);
    else
        k.p.StrokeCircle(k.At(0.5f, 0.5f), k.s * 0.34f, k.s * 0.12f, pal.panelBorder);
    return k.buf;
}

} // namespace content::art
