/*
 * Paints the pet sprites from layered ellipses, circles and lines placed at fractions of the
 * sprite size. A PetLook carries the colours and the kind of marks: PetLook::For derives one from
 * a colour and a race number, and the adult part painters take it as an argument. The young body
 * and the closed eyes use PetLook::Pale instead, and the egg builds a look just to get its race's
 * marks. Layers go from back to front, usually outline, shaded form, marks and then details, so
 * reordering calls changes what stays visible.
 */
#include "content/art/PetParts.h"

#include "content/art/Painter.h"

#include <array>
#include <cmath>
#include <numbers>

namespace content::art {

using engine::Vector2;

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
const Shading kSoft{.highlight = 0.38f, .shadow = 0.22f, .rim = 0.1f};

// Body and gill colours share one index, so the two tables must keep the same order and length;
// PetLook::For checks the range against a literal 9.
constexpr std::array<std::uint32_t, 9> kBodies{0x8CBDF0, 0xC29A74, 0x94D68C, 0xF7AE6B, 0xFFA6C1,
                                               0xBC96E6, 0xEE7474, 0x67CFC4, 0xF4D872};
constexpr std::array<std::uint32_t, 9> kGills{0x4F8FD9, 0x8E6440, 0x4FAE4A, 0xE9802F, 0xFF6F9A,
                                              0x8E5FCC, 0xC93E4A, 0x2FA397, 0xE2B530};
// Indexed by race number. Adding a race also means raising the bound of 15 in PetLook::For, or the
// new entry is never reached.
constexpr std::array<PetMarks, 15> kRaceMarks{
    PetMarks::None,    PetMarks::Stripes, PetMarks::Spikes, PetMarks::Sprinkles, PetMarks::Spots,
    PetMarks::Glow,    PetMarks::Spots,   PetMarks::Fins,   PetMarks::Leaves,    PetMarks::Bolts,
    PetMarks::Stripes, PetMarks::Glow,    PetMarks::Glow,   PetMarks::Crown,     PetMarks::Fuzz};

// Turns fractions of the sprite into pixels; y grows downwards, so 0 is the top.
Vector2 At(float w, float h, float x, float y) { return {x * w, y * h}; }

// The race's marks scattered over an ellipse (centre c, radii rx, ry).
void Marks(Painter& p, const PetLook& c, Vector2 centre, float rx, float ry) {
    // Marks are sized by the smaller radius, so they keep their shape on a long, flat part, while
    // their positions stretch with rx and ry.
    const float r = std::min(rx, ry);
    switch (c.marks) {
    case PetMarks::None: break;
    case PetMarks::Spots:
    case PetMarks::Sprinkles:
        for (int i = 0; i < 7; ++i) {
            const float a = static_cast<float>(i) * 2.4f;
            // Each mark turns by 2.4 radians, about the golden angle, so neighbours don't line up.
            // The distance looks random but is fixed: i = 1 gives 37 % 10 = 7 and so 0.25 + 0.35 =
            // 0.6 of the radii. The largest value is 0.65, at i = 4, which keeps the centres well
            // inside the ellipse.
            const float d = 0.25f + 0.5f * static_cast<float>((i * 37) % 10) / 10.f;
            const Vector2 at = centre + Vector2{std::cos(a) * rx * d, std::sin(a) * ry * d};
            if (c.marks == PetMarks::Spots)
                p.FillCircle(at, r * 0.12f, c.mark.WithAlpha(0.75f));
            else
                p.DrawLine(at, at + Vector2{std::cos(a * 3.f), std::sin(a * 3.f)} * (r * 0.18f), r * 0.06f, c.mark);
        }
        break;
    case PetMarks::Stripes:
        for (float k : {-0.45f, 0.f, 0.45f})
            p.FillEllipse(centre + Vector2{k * rx, -ry * 0.15f}, rx * 0.08f, ry * 0.55f, 0.f, c.mark.WithAlpha(0.6f));
        break;
    case PetMarks::Spikes:
        for (int i = -2; i <= 2; ++i) {
            // Five spikes between -0.6 and 0.6 of rx. Subtracting from y lifts the points, so
            // where ry is the smaller radius they end at 1.15 ry, above the given ellipse.
            const Vector2 base = centre + Vector2{static_cast<float>(i) * rx * 0.3f, -ry * 0.85f};
            p.FillTriangle(base - Vector2{r * 0.12f, 0}, base + Vector2{r * 0.12f, 0}, base - Vector2{0, r * 0.3f},
                           c.mark);
        }
        break;
    case PetMarks::Glow:
        for (int i = 0; i < 5; ++i) {
            const float a = 0.6f + static_cast<float>(i) * 1.25f;
            const Vector2 at = centre + Vector2{std::cos(a) * rx * 0.55f, std::sin(a) * ry * 0.5f};
            // The halo leaves the inside of its circle unpainted, so the dot below is needed to
            // fill the middle.
            p.Glow(Shape::Circle(at, r * 0.07f), r * 0.12f, c.mark.WithAlpha(0.6f));
            p.FillCircle(at, r * 0.07f, c.mark.Lighten(0.5f));
        }
        break;
    case PetMarks::Leaves:
        for (float k : {-0.4f, 0.4f})
            p.FillEllipse(centre + Vector2{k * rx, -ry * 0.2f}, r * 0.25f, r * 0.1f, k, c.mark);
        break;
    case PetMarks::Bolts:
        p.DrawPolyline({centre + Vector2{-rx * 0.3f, -ry * 0.4f}, centre + Vector2{0, -ry * 0.05f},
                        centre + Vector2{-rx * 0.1f, ry * 0.05f}, centre + Vector2{rx * 0.3f, ry * 0.4f}},
                       r * 0.08f, c.mark);
        break;
    case PetMarks::Fins:
        p.FillEllipse(centre + Vector2{0, -ry * 0.9f}, rx * 0.5f, ry * 0.2f, 0.f, c.mark.WithAlpha(0.7f));
        break;
    case PetMarks::Crown:
        for (int i = -1; i <= 1; ++i)
            p.FillStar(centre + Vector2{static_cast<float>(i) * rx * 0.35f, -ry * 0.55f}, r * 0.14f, r * 0.06f, 5,
                       c.mark);
        break;
    case PetMarks::Fuzz:
        for (int i = 0; i < 12; ++i) {
            // Twelve tufts 30 degrees apart, just inside the rim.
            const float a = static_cast<float>(i) / 12.f * 2.f * kPi;
            p.FillCircle(centre + Vector2{std::cos(a) * rx * 0.95f, std::sin(a) * ry * 0.95f}, r * 0.09f,
                         c.mark.WithAlpha(0.5f));
        }
        break;
    }
}

// Paints one feathery gill: five pairs of filaments along a stem that leaves root at the given
// angle. The length is in pixels, while s sets the thickness of stem and filaments.
void Gill(Painter& p, const PetLook& c, Vector2 root, float angle, float length, float s) {
    const Vector2 dir{std::cos(angle), std::sin(angle)};
    const Vector2 side{-dir.y, dir.x};
    for (int i = 1; i <= 5; ++i) {
        // The fraction t runs from 0.36 at the first pair to 1 at the tip, leaving the root bare,
        // and the filaments shrink along the way from about 0.089 s to 0.07 s.
        const float t = 0.2f + 0.8f * static_cast<float>(i) / 5.f;
        const float fl = s * (0.1f - 0.03f * t);
        const Vector2 at = root + dir * (length * t);
        for (float sd : {-1.f, 1.f}) {
            const Vector2 fc = at + side * (sd * fl * 0.7f) + dir * (fl * 0.35f);
            // Adding 0.6 of the stem's direction to the sideways one tilts each filament about 59
            // degrees from the stem, leaning towards the tip.
            const float fa = std::atan2(dir.y * 0.6f + side.y * sd, dir.x * 0.6f + side.x * sd);
            const float rx = c.marks == PetMarks::Fuzz ? fl : fl * 0.8f;
            p.FillEllipse(fc, rx, fl * 0.42f, fa, c.gills.Lighten(0.12f));
        }
    }
    // The stem goes over the filaments so that it hides their inner ends.
    p.DrawLine(root, root + dir * length, s * 0.07f, c.gills);
    p.FillCircle(root + dir * length, s * 0.045f, c.gills.Lighten(0.1f));
}

} // namespace

PetLook PetLook::For(int colour, int race) {
    // A colour number outside 0 to 8 falls back to entry 4 instead of reading past the tables.
    const std::size_t ci = colour >= 0 && colour < 9 ? static_cast<std::size_t>(colour) : 4;
    const ColorF body = ColorF::Hex(kBodies[ci]);
    // The values are matched to the fields by position, and seven of them share a type, so
    // reordering the fields of PetLook would swap colours without a compile error. The mark colour
    // starts as a darker gill colour.
    PetLook l{body,
              body.Lighten(0.45f),
              ColorF::Hex(kGills[ci]),
              ColorF::Hex(kGills[ci]).Darken(0.2f),
              ColorF::Hex(0x2B2238),
              ColorF::Hex(0xFF7FA3, 0.5f),
              body.Darken(0.3f),
              PetMarks::None};
    // An unknown race keeps PetMarks::None. This has to come before the two checks below, which
    // replace the mark colour according to the marks chosen here.
    if (race >= 0 && race < 15) l.marks = kRaceMarks[static_cast<std::size_t>(race)];
    if (l.marks == PetMarks::Crown) l.mark = ColorF::Hex(0xF6C945);
    if (l.marks == PetMarks::Glow) l.mark = ColorF::Hex(0xC8FF7A);
    return l;
}

PetLook PetLook::Pale() {
    return {ColorF::Hex(0xF4F4F4), ColorF::Hex(0xFFFFFF),       ColorF::Hex(0xD8D8D8), ColorF::Hex(0xCCCCCC),
            ColorF::Hex(0x2B2238), ColorF::Hex(0xFF7FA3, 0.5f), ColorF::Hex(0xA8A8A8), PetMarks::None};
}

engine::PixelBuffer PaintPetHead(int w, int h, const PetLook& c) {
    engine::PixelBuffer buf(w, h);
    Painter p(buf);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), s = std::min(fw, fh);
    const Vector2 centre = At(fw, fh, 0.5f, 0.55f);
    const Shape head = Shape::Ellipse(centre, fw * 0.46f, fh * 0.4f);
    // The outline is a slightly larger ellipse painted first; the head then covers all but its
    // rim. On a 100 by 100 sprite the rim is 1.2 pixels wide.
    p.Fill(head.Inflated(s * 0.012f), c.outline);
    p.FillShaded(head, c.body,
                 {.highlight = 0.42f, .shadow = 0.2f, .rim = 0.1f, .highlightX = 0.36f, .highlightY = 0.22f});
    // Marks go on before the belly patch and the face, so they can't cover the eyes or the mouth.
    Marks(p, c, centre, fw * 0.4f, fh * 0.34f);
    p.FillEllipse(At(fw, fh, 0.5f, 0.78f), fw * 0.26f, fh * 0.12f, 0.f,
                  Brush::Radial(At(fw, fh, 0.5f, 0.8f), fw * 0.26f, c.belly.WithAlpha(0.6f), c.belly.WithAlpha(0.f)));
    for (float ex : {0.3f, 0.7f}) {
        const Vector2 e = At(fw, fh, ex, 0.55f);
        p.FillCircle(e, s * 0.085f, c.eye);
        // Both eyes have the large glint at the upper left, rather than mirrored, so the light
        // seems to come from one side.
        p.FillCircle(e + Vector2{-s * 0.03f, -s * 0.03f}, s * 0.03f, ColorF::Hex(0xFFFFFF));
        p.FillCircle(e + Vector2{s * 0.028f, s * 0.025f}, s * 0.014f, ColorF::Hex(0xFFFFFF, 0.85f));
    }
    p.FillEllipse(At(fw, fh, 0.17f, 0.68f), fw * 0.07f, fh * 0.04f, 0.f, c.cheek);
    p.FillEllipse(At(fw, fh, 0.83f, 0.68f), fw * 0.07f, fh * 0.04f, 0.f, c.cheek);
    std::vector<Vector2> smile;
    for (int i = 0; i <= 10; ++i) {
        // The angle runs from 27 to 153 degrees, where the sine is positive. As y grows downwards,
        // the middle of the line sits lowest, at 0.69 of the height, and the corners turn up.
        const float t = 0.15f * kPi + 0.7f * kPi * static_cast<float>(i) / 10.f;
        smile.push_back(At(fw, fh, 0.5f + 0.08f * std::cos(t), 0.64f + 0.05f * std::sin(t)));
    }
    p.DrawPolyline(smile, s * 0.02f, c.eye.WithAlpha(0.85f));
    return buf;
}

engine::PixelBuffer PaintPetBody(int w, int h, const PetLook& c) {
    engine::PixelBuffer buf(w, h);
    Painter p(buf);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), s = std::min(fw, fh);
    const Vector2 centre = At(fw, fh, 0.5f, 0.5f);
    const Shape body = Shape::Ellipse(centre, fw * 0.44f, fh * 0.42f);
    p.Fill(body.Inflated(s * 0.015f), c.outline);
    p.FillShaded(body, c.body, kSoft);
    p.FillEllipse(At(fw, fh, 0.5f, 0.6f), fw * 0.28f, fh * 0.26f, 0.f,
                  Brush::Radial(At(fw, fh, 0.5f, 0.58f), fw * 0.3f, c.belly.WithAlpha(0.9f), c.belly.WithAlpha(0.f)));
    Marks(p, c, centre, fw * 0.38f, fh * 0.36f);
    return buf;
}

engine::PixelBuffer PaintPetTail(int w, int h, const PetLook& c) {
    engine::PixelBuffer buf(w, h);
    Painter p(buf);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), s = std::min(fw, fh);
    // A pale fin peeks out above a body that tapers from the root (left) to a round tip.
    p.FillEllipse(At(fw, fh, 0.5f, 0.36f), fw * 0.4f, fh * 0.16f, 0.f, c.belly.WithAlpha(0.8f));
    const Shape tail = Shape::Ellipse(At(fw, fh, 0.42f, 0.55f), fw * 0.4f, fh * 0.24f);
    p.Fill(tail.Inflated(s * 0.02f), c.outline);
    p.FillShaded(tail, c.body, kSoft);
    p.FillCircle(At(fw, fh, 0.84f, 0.56f), fh * 0.12f, c.body.Darken(0.05f));
    // Just these three kinds are repeated on the tail; with other marks it stays plain.
    if (c.marks == PetMarks::Spikes || c.marks == PetMarks::Fins || c.marks == PetMarks::Stripes)
        Marks(p, c, At(fw, fh, 0.42f, 0.58f), fw * 0.3f, fh * 0.18f);
    return buf;
}

engine::PixelBuffer PaintPetLimb(int w, int h, const PetLook& c) {
    engine::PixelBuffer buf(w, h);
    Painter p(buf);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), s = std::min(fw, fh);
    p.FillEllipseShaded(At(fw, fh, 0.42f, 0.5f), fw * 0.36f, fh * 0.3f, 0.f, c.body, kSoft);
    // Three toes, at 0.25, 0.5 and 0.75 of the height.
    for (float k : {-1.f, 0.f, 1.f}) p.FillCircle(At(fw, fh, 0.8f, 0.5f + k * 0.25f), s * 0.16f, c.body.Lighten(0.1f));
    return buf;
}

engine::PixelBuffer PaintPetGills(int w, int h, const PetLook& c) {
    engine::PixelBuffer buf(w, h);
    Painter p(buf);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), s = std::min(fw, fh);
    // Radians, scaled by 1.2 below. Negative angles point upwards, so the gills fan out from roots
    // on the left edge, and the middle one is the longest.
    const float angles[] = {-0.55f, -0.1f, 0.32f};
    const float rootY[] = {0.3f, 0.5f, 0.7f};
    for (int i = 0; i < 3; ++i)
        Gill(p, c, At(fw, fh, 0.08f, rootY[i]), angles[i] * 1.2f, fw * (i == 1 ? 0.8f : 0.72f), s);
    return buf;
}

engine::PixelBuffer PaintYoungBody(int w, int h, float chubbiness) {
    const PetLook c = PetLook::Pale();
    engine::PixelBuffer buf(w, h);
    Painter p(buf);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), s = std::min(fw, fh);
    const Vector2 centre = At(fw, fh, 0.5f, 0.55f);
    // Chubbiness widens the body but not its height: 0 gives a half-width of 0.36 and 1 gives
    // 0.44. From 1.75 on, the ellipse would reach the sides of the sprite and be clipped.
    const Shape body = Shape::Ellipse(centre, fw * (0.36f + 0.08f * chubbiness), fh * 0.42f);
    p.Fill(body.Inflated(s * 0.015f), c.outline);
    p.FillShaded(body, c.body, kSoft);
    p.FillEllipse(At(fw, fh, 0.5f, 0.72f), fw * 0.25f, fh * 0.18f, 0.f, c.belly.WithAlpha(0.8f));
    for (float ex : {0.36f, 0.64f}) {
        const Vector2 e = At(fw, fh, ex, 0.45f);
        p.FillCircle(e, s * (0.07f + 0.02f * chubbiness), c.eye);
        p.FillCircle(e + Vector2{-s * 0.025f, -s * 0.025f}, s * 0.025f, ColorF::Hex(0xFFFFFF));
    }
    p.FillEllipse(At(fw, fh, 0.26f, 0.56f), fw * 0.06f, fh * 0.035f, 0.f, c.cheek);
    p.FillEllipse(At(fw, fh, 0.74f, 0.56f), fw * 0.06f, fh * 0.035f, 0.f, c.cheek);
    return buf;
}

// Unlike the fractions used elsewhere, spacing and radius are in pixels, so they must be scaled
// together with w and h. With w = 100 and spacing = 28 the eyes are centred at x = 36 and 64.
engine::PixelBuffer PaintClosedEyes(int w, int h, float spacing, float radius) {
    const PetLook c = PetLook::Pale();
    engine::PixelBuffer buf(w, h);
    Painter p(buf);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    for (float side : {-0.5f, 0.5f}) {
        const Vector2 e{fw * 0.5f + side * spacing, fh * 0.5f};
        // The lid is a quarter larger than the eye radius and has the same pale colour as the
        // young body, so an equal tint gives equal skin.
        p.FillCircle(e, radius * 1.25f, c.body);
        std::vector<Vector2> arc;
        for (int i = 0; i <= 10; ++i) {
            // The arc covers 18 to 162 degrees and is flattened to 0.45 of the radius, so the
            // lashes curve downwards across the lid.
            const float t = 0.1f * kPi + 0.8f * kPi * static_cast<float>(i) / 10.f;
            arc.push_back({e.x + radius * std::cos(t), e.y + radius * 0.45f * std::sin(t)});
        }
        p.DrawPolyline(arc, radius * 0.28f, c.eye);
    }
    return buf;
}

engine::PixelBuffer PaintEgg(int w, int h, ColorF shell, ColorF spots, int race) {
    engine::PixelBuffer buf(w, h);
    Painter p(buf);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), s = std::min(fw, fh);
    // The offset is zero because the shape itself already lies at the foot of the egg, as a flat
    // shadow on the ground.
    p.DropShadow(Shape::Ellipse(At(fw, fh, 0.5f, 0.93f), fw * 0.32f, fh * 0.04f), {0, 0}, s * 0.04f,
                 ColorF::Hex(0x10304A, 0.25f));
    // A soft jelly egg: a translucent shell around a darker yolk, marked by the race.
    const Shape egg = Shape::Ellipse(At(fw, fh, 0.5f, 0.52f), fw * 0.4f, fh * 0.42f);
    p.Fill(egg.Inflated(s * 0.012f), shell.Darken(0.3f));
    p.FillShaded(egg, shell, {.highlight = 0.5f, .shadow = 0.2f, .rim = 0.08f});
    p.FillCircle(At(fw, fh, 0.5f, 0.56f), s * 0.16f, spots.WithAlpha(0.55f));
    // The colour number has no effect here: Marks reads only the kind of marks and the mark
    // colour, and the latter is replaced by spots. That also overrides the special colours For
    // sets for Crown and Glow.
    PetLook look = PetLook::For(4, race);
    look.mark = spots;
    Marks(p, look, At(fw, fh, 0.5f, 0.52f), fw * 0.32f, fh * 0.34f);
    // Painted last so that the shine lies over the marks.
    p.FillEllipse(At(fw, fh, 0.36f, 0.3f), fw * 0.08f, fh * 0.05f, -0.6f, ColorF::Hex(0xFFFFFF, 0.7f));
    return buf;
}

} // namespace content::art
