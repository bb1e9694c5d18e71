/*
 * Paints the habitat screen's pictures: the landscape with its water, the ornaments, the bubbles
 * and the marker for an empty slot. For a scene, ColoursOf turns the habitat number into a colour
 * set, PaintHabitatScene lays down sky, hills and ground with it, and Water adds the pool on top.
 * The smaller pictures each draw on their own PaintCanvas. Shapes are placed by fractions of the
 * picture, and some line widths have a minimum in pixels so that they stay visible at small sizes.
 */
#include "content/art/HabitatArt.h"

#include "content/art/PaintCanvas.h"
#include "content/art/Palette.h"

#include <cmath>

namespace content::art {

using engine::Vector2;

namespace {

// ColoursOf fills this by position, so the order of the fields must match its lists.
struct SceneColours {
    ColorF skyTop, skyLow, land, landDark, waterTop, waterLow;
};

SceneColours ColoursOf(int h) {
    switch (h) {
    case 1: // a warm lagoon under a golden sky
        return {ColorF::Hex(0xFFD9A8), ColorF::Hex(0xFFF1D6), ColorF::Hex(0xE8D08E),
                ColorF::Hex(0xC9AE6A), ColorF::Hex(0x5FD1C8), ColorF::Hex(0x2C9FA8)};
    case 2: // a wide lake in green hills
        return {ColorF::Hex(0x9FD8F5), ColorF::Hex(0xE4F6FF), ColorF::Hex(0x8CCB74),
                ColorF::Hex(0x5E9E54), ColorF::Hex(0x5BA7E0), ColorF::Hex(0x2F6FB8)};
    default: // a small pond among reeds
        return {ColorF::Hex(0xBFE8D9), ColorF::Hex(0xF0FAF4), ColorF::Hex(0x9BCB7A),
                ColorF::Hex(0x6F9F58), ColorF::Hex(0x7FC9C2), ColorF::Hex(0x3E8F96)};
    }
}

// The water's outline: larger habitats hold wider water.
void Water(Painter& p, const SceneColours& c, int h, float w, float ht) {
    const float rx = w * (h == 0 ? 0.36f : h == 1 ? 0.44f : 0.48f);
    const float ry = ht * (h == 0 ? 0.24f : h == 1 ? 0.3f : 0.36f);
    const Vector2 centre{w * 0.5f, ht * (h == 2 ? 0.6f : 0.62f)};
    // The bank is a slightly larger ellipse, lowered so that it shows at the sides and below but
    // not above. With ht = 100 and h = 0, water and bank both start at y = 38, while the water
    // ends at 86 and the bank near 90.
    p.FillEllipse({centre.x, centre.y + ry * 0.08f}, rx * 1.06f, ry * 1.08f, 0.f, c.landDark);
    p.Fill(Shape::Ellipse(centre, rx, ry),
           Brush::Linear({0.f, centre.y - ry}, c.waterTop, {0.f, centre.y + ry}, c.waterLow));
    // Glints and ripples on the surface.
    for (int i = 0; i < 5; ++i) {
        // t runs from 0 to 1, spreading the ripples over 0.6 rx either side of the centre, while
        // the sine shifts them up or down by at most 0.4 ry. That keeps their centres within the
        // water.
        const float t = static_cast<float>(i) / 4.f;
        const Vector2 at{centre.x + (t - 0.5f) * rx * 1.2f, centre.y + std::sin(t * 5.f) * ry * 0.4f};
        p.StrokeEllipse(at, rx * 0.12f, ry * 0.05f, 0.f, std::max(1.5f, w * 0.004f), ColorF{1.f, 1.f, 1.f, 0.35f});
    }
}

} // namespace

engine::PixelBuffer PaintHabitatScene(int h, int width, int height) {
    engine::PixelBuffer buf(width, height);
    Painter p(buf);
    const float w = static_cast<float>(width), ht = static_cast<float>(height);
    const SceneColours c = ColoursOf(h);
    // The sky's fade ends at 0.4 of the height because the ground covers nearly everything from
    // 0.36 down.
    p.FillRoundedRect(0.f, 0.f, w, ht, w * 0.06f, Brush::Linear({0.f, 0.f}, c.skyTop, {0.f, ht * 0.4f}, c.skyLow));
    // Far hills, then the near land the water lies in.
    p.FillEllipse({w * 0.2f, ht * 0.42f}, w * 0.45f, ht * 0.16f, 0.f, c.land.Lighten(0.25f));
    p.FillEllipse({w * 0.85f, ht * 0.44f}, w * 0.5f, ht * 0.14f, 0.f, c.land.Lighten(0.15f));
    // The ground goes over the hills, so just their tops stay visible above 0.36: the left one
    // rises to 0.26, the right one to 0.30.
    Shape ground = Shape::RoundedRect(0.f, ht * 0.36f, w, ht * 0.64f, w * 0.06f);
    p.Fill(ground, Brush::Linear({0.f, ht * 0.36f}, c.land, {0.f, ht}, c.landDark));
    if (h == 1) p.FillCircle({w * 0.82f, ht * 0.14f}, w * 0.07f, ColorF::Hex(0xFFF6C2)); // the sun
    Water(p, c, h, w, ht);
    return buf;
}

engine::PixelBuffer PaintHabitatOrnament(int kind, int size) {
    PaintCanvas c(size);
    const auto& pal = Palette::Aquarium();
    // The remainder of a negative number is zero or negative in C++, so the count is added and the
    // remainder taken again. Any kind thus wraps into range; -1 gives the last one.
    switch (((kind % kHabitatOrnamentKinds) + kHabitatOrnamentKinds) % kHabitatOrnamentKinds) {
    case 0: // reeds with their brown heads
        for (int i = 0; i < 3; ++i) {
            const float x = 0.35f + 0.15f * static_cast<float>(i), top = 0.18f + 0.08f * static_cast<float>(i % 2);
            c.p.DrawLine(c.At(x, 0.95f), c.At(x + 0.03f, top), c.s * 0.04f, pal.plantDark);
            c.p.FillCapsule(c.At(x + 0.03f, top), c.At(x + 0.03f, top + 0.16f), c.s * 0.04f, ColorF::Hex(0x8A5A3C));
        }
        break;
    case 1: // a water lily on its pad
        c.p.FillEllipseShaded(c.At(0.5f, 0.7f), c.s * 0.4f, c.s * 0.16f, 0.f, pal.plant);
        // Six petals, about 60 degrees apart, lie on a ring half as high as it is wide, so the
        // flower looks seen at a slant.
        for (int i = 0; i < 6; ++i) {
            const float a = static_cast<float>(i) * 1.047f;
            c.p.FillEllipseShaded(c.At(0.5f + std::cos(a) * 0.1f, 0.55f + std::sin(a) * 0.05f), c.s * 0.1f, c.s * 0.05f,
                                  a, ColorF::Hex(0xF7B6D2));
        }
        c.p.FillCircle(c.At(0.5f, 0.55f), c.s * 0.05f, ColorF::Hex(0xFFE07A));
        break;
    case 2: // a mossy stone
        c.p.FillEllipseShaded(c.At(0.5f, 0.66f), c.s * 0.38f, c.s * 0.24f, 0.f, pal.rock);
        c.p.FillEllipse(c.At(0.42f, 0.5f), c.s * 0.2f, c.s * 0.08f, -0.2f, pal.plantLight);
        break;
    default: // a fern
        for (int i = -2; i <= 2; ++i) {
            // The fronds fan out from -0.7 to 0.7 radians around upright. Each is centred 0.22
            // from the root at (0.5, 0.6) and has a half-length of 0.26, so they overlap there.
            const float a = static_cast<float>(i) * 0.35f;
            c.p.FillEllipseShaded(c.At(0.5f + std::sin(a) * 0.22f, 0.6f - std::cos(a) * 0.22f), c.s * 0.08f,
                                  c.s * 0.26f, a, pal.plantLight);
        }
        break;
    }
    // A member of a local object isn't moved implicitly on return, so without std::move the buffer
    // would be copied.
    return std::move(c.buf);
}

engine::PixelBuffer PaintHabitatBubbles(int size, int frame) {
    PaintCanvas c(size);
    const ColorF fill{1.f, 1.f, 1.f, 0.35f}, rim{1.f, 1.f, 1.f, 0.9f};
    // The glint's offset and size are fractions of r, so it keeps its place at the upper left in a
    // bubble of any size.
    auto bubble = [&](float x, float y, float r) {
        c.p.FillCircle(c.At(x, y), c.s * r, fill);
        c.p.StrokeCircle(c.At(x, y), c.s * r, std::max(1.5f, c.s * 0.05f), rim);
        c.p.FillCircle(c.At(x - r * 0.35f, y - r * 0.35f), c.s * r * 0.25f, rim);
    };
    // Frame 0 shows one bubble; any other number shows the pair.
    if (frame == 0) {
        bubble(0.4f, 0.62f, 0.2f);
    } else {
        bubble(0.3f, 0.7f, 0.16f);
        bubble(0.62f, 0.32f, 0.22f);
    }
    return std::move(c.buf);
}

engine::PixelBuffer PaintHabitatEmptySlot(int size) {
    PaintCanvas c(size);
    // Both rings share this width, which never drops below 2 pixels.
    const float w = std::max(2.f, c.s * 0.03f);
    c.p.StrokeEllipse(c.At(0.5f, 0.6f), c.s * 0.4f, c.s * 0.18f, 0.f, w, ColorF{1.f, 1.f, 1.f, 0.7f});
    c.p.StrokeEllipse(c.At(0.5f, 0.6f), c.s * 0.26f, c.s * 0.11f, 0.f, w, ColorF{1.f, 1.f, 1.f, 0.45f});
    c.p.FillCircle(c.At(0.5f, 0.34f), c.s * 0.07f, ColorF{1.f, 1.f, 1.f, 0.55f});
    return std::move(c.buf);
}

} // namespace content::art
