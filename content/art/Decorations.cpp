/*
 * Paints one aquarium decoration, picked by number, onto a square canvas. PaintDecoration creates
 * the canvas, finds the matching function in kDecorations and lets it draw in place before handing
 * back the buffer. The functions give positions as fractions of the canvas, through k.At or a
 * product with k.s, and paint back to front, so details such as doors and spots come last.
 */
#include "content/art/Decorations.h"

#include "content/art/PaintCanvas.h"
#include "content/art/Painter.h"
#include "content/art/Palette.h"

#include <cmath>
#include <vector>

namespace content::art {
namespace {

using engine::Vector2;

using Canvas = PaintCanvas;

void Castle(Canvas& k) {
    const ColorF stone = ColorF::Hex(0xB9B2C9);
    k.Box(0.22f, 0.40f, 0.56f, 0.50f, stone, 0.02f);
    // The two towers mirror each other about the middle: 0.14 to 0.30 and 0.70 to 0.86. Each roof
    // overhangs its tower by 0.02 on both sides, with the apex above the tower's centre.
    for (float x : {0.14f, 0.70f}) {
        k.Box(x, 0.26f, 0.16f, 0.64f, stone.Darken(0.08f), 0.02f);
        k.p.FillTriangle(k.At(x - 0.02f, 0.27f), k.At(x + 0.18f, 0.27f), k.At(x + 0.08f, 0.08f), ColorF::Hex(0xE98AA0));
    }
    k.p.FillRoundedRect(k.s * 0.42f, k.s * 0.66f, k.s * 0.16f, k.s * 0.24f, k.s * 0.08f, ColorF::Hex(0x3B3F6B));
}

void Chest(Canvas& k) {
    const ColorF wood = ColorF::Hex(0x9A6B3F);
    k.Box(0.16f, 0.48f, 0.68f, 0.36f, wood, 0.04f);
    // The lid is an ellipse centred on the box's top edge, and its radius 0.34 is half the box's
    // width of 0.68, so their sides line up.
    k.p.FillShaded(Shape::Ellipse(k.At(0.5f, 0.48f), k.s * 0.34f, k.s * 0.18f), wood.Lighten(0.1f));
    k.p.FillCircle(k.At(0.5f, 0.40f), k.s * 0.1f, ColorF::Hex(0xF7C942));
    k.p.FillRoundedRect(k.s * 0.44f, k.s * 0.48f, k.s * 0.12f, k.s * 0.14f, k.s * 0.02f, ColorF::Hex(0xF2C14E));
}

void Shell(Canvas& k) {
    const ColorF c = ColorF::Hex(0xF6B8A8);
    for (int i = 0; i < 7; ++i) {
        // The angle runs from 0.1 to 0.9 of a half turn, which places the seven ribs along an arc
        // from left to right. The middle one, i = 3, gets a quarter turn, so it sits at (0.5, 0.4)
        // with its rotation cancelled to about zero.
        const float a = 3.14159f * (0.1f + 0.8f * static_cast<float>(i) / 6.f);
        k.p.FillShaded(Shape::Ellipse(k.At(0.5f - 0.18f * std::cos(a), 0.7f - 0.3f * std::sin(a)), k.s * 0.09f,
                                      k.s * 0.26f, -a + 1.5708f),
                       c);
    }
    k.p.FillCircle(k.At(0.5f, 0.76f), k.s * 0.08f, c.Darken(0.15f));
}

void Starfish(Canvas& k) {
    k.p.Fill(Shape::Star(k.At(0.5f, 0.56f), k.s * 0.38f, k.s * 0.16f, 5, 0.f, k.s * 0.05f), ColorF::Hex(0xF08D5B));
}

void Anchor(Canvas& k) {
    const ColorF metal = ColorF::Hex(0x6D7A8C);
    k.p.DrawLine(k.At(0.5f, 0.16f), k.At(0.5f, 0.80f), k.s * 0.08f, metal);
    k.p.DrawLine(k.At(0.34f, 0.30f), k.At(0.66f, 0.30f), k.s * 0.07f, metal);
    k.p.StrokeCircle(k.At(0.5f, 0.12f), k.s * 0.06f, k.s * 0.04f, metal);
    k.p.DrawPolyline(
        {k.At(0.18f, 0.58f), k.At(0.26f, 0.76f), k.At(0.5f, 0.84f), k.At(0.74f, 0.76f), k.At(0.82f, 0.58f)},
        k.s * 0.07f, metal);
}

void CoralArch(Canvas& k) {
    const ColorF coral = ColorF::Hex(0xE9857A);
    k.p.DrawPolyline({k.At(0.16f, 0.90f), k.At(0.18f, 0.50f), k.At(0.34f, 0.26f), k.At(0.5f, 0.22f), k.At(0.66f, 0.26f),
                      k.At(0.82f, 0.50f), k.At(0.84f, 0.90f)},
                     k.s * 0.14f, coral);
    for (const Vector2 p : {k.At(0.3f, 0.3f), k.At(0.62f, 0.24f), k.At(0.8f, 0.56f)})
        k.p.FillCircle(p, k.s * 0.05f, coral.Lighten(0.35f));
}

void MushroomHouse(Canvas& k) {
    k.Box(0.32f, 0.46f, 0.36f, 0.44f, ColorF::Hex(0xF4E6C8), 0.1f);
    // The cap reaches down to 0.44 + 0.24 = 0.68 and hides the top of the stalk. The door starts
    // at 0.66, so it has to be painted after the cap.
    k.p.FillShaded(Shape::Ellipse(k.At(0.5f, 0.44f), k.s * 0.38f, k.s * 0.24f), ColorF::Hex(0xD9534F));
    for (const Vector2 p : {k.At(0.36f, 0.36f), k.At(0.58f, 0.30f), k.At(0.70f, 0.44f)})
        k.p.FillCircle(p, k.s * 0.05f, ColorF::Hex(0xFFFFFF));
    k.p.FillRoundedRect(k.s * 0.44f, k.s * 0.66f, k.s * 0.12f, k.s * 0.24f, k.s * 0.06f, ColorF::Hex(0x8A5A3C));
}

void Lighthouse(Canvas& k) {
    k.p.FillPolygon({k.At(0.38f, 0.90f), k.At(0.42f, 0.26f), k.At(0.58f, 0.26f), k.At(0.62f, 0.90f)},
                    ColorF::Hex(0xFFFFFF));
    for (float y : {0.40f, 0.62f, 0.82f})
        k.p.FillRoundedRect(k.s * 0.38f, k.s * y, k.s * 0.24f, k.s * 0.08f, 0.f, ColorF::Hex(0xD9534F));
    k.p.FillRoundedRect(k.s * 0.40f, k.s * 0.14f, k.s * 0.20f, k.s * 0.12f, k.s * 0.03f, ColorF::Hex(0xF7C942));
    k.p.FillTriangle(k.At(0.36f, 0.15f), k.At(0.64f, 0.15f), k.At(0.5f, 0.04f), ColorF::Hex(0x3B3F6B));
}

using Paint = void (*)(Canvas&);
// The position in this table is the decoration's id, so reordering entries changes which picture
// an id gives. Raising kDecorationCount without adding a function would leave a null entry that
// PaintDecoration would call.
constexpr Paint kDecorations[kDecorationCount] = {&Castle, &Chest,     &Shell,         &Starfish,
                                                  &Anchor, &CoralArch, &MushroomHouse, &Lighthouse};

} // namespace

// An id outside the table paints nothing, and the canvas is returned just as it was constructed.
engine::PixelBuffer PaintDecoration(int id, int size) {
    Canvas k(size);
    if (id >= 0 && id < kDecorationCount) kDecorations[id](k);
    return k.buf;
}

} // namespace content::art
