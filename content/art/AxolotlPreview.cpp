/*
 * Paints the pet back to front into a square buffer, each part covering the inner ends of those
 * before it: shadow, tail, lower limbs, body, upper limbs, gills, head, face. Positions and sizes
 * are fractions of the picture's side, so the proportions hold at any size. Since y grows
 * downward, positive angles point down. The order of the drawing calls is what hides the joints.
 */
#include "content/art/AxolotlPreview.h"

#include "content/art/Painter.h"

#include <cmath>
#include <numbers>

namespace content::art {

using engine::Vector2;

// Filled by position, so the order must follow the struct: body, belly, gills, eye, cheek,
// outline.
AxolotlColours AxolotlColours::From(const Palette& palette) {
    return {palette.coral, palette.coralLight, palette.gillPink, palette.eye, palette.cheek, palette.coralDark};
}

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
// Shared by tail, limbs and body so they look like one material; the head has its own, slightly
// stronger highlight.
const Shading kSoft{.highlight = 0.38f, .shadow = 0.22f, .rim = 0.1f};

// One feathery gill: a stalk with little fronds on both sides, from root toward angle.
void Gill(Painter& p, const AxolotlColours& c, Vector2 root, float angle, float length, float s) {
    Vector2 dir{std::cos(angle), std::sin(angle)};
    Vector2 side{-dir.y, dir.x};
    Vector2 tip = root + dir * length;
    const int fronds = 6;
    // Fronds start a third of the way along and shrink toward the tip: t runs from 0.33 to 1, and
    // fl from 0.045 to 0.035 of s.
    for (int i = 1; i <= fronds; ++i) {
        float t = 0.2f + 0.8f * static_cast<float>(i) / fronds;
        float fl = s * (0.05f - 0.015f * t);
        Vector2 at = root + dir * (length * t);
        for (float sd : {-1.f, 1.f}) {
            Vector2 fc = at + side * (sd * fl * 0.7f) + dir * (fl * 0.35f);
            // Mixing 0.6 of the stalk's direction with the full sideways one tilts each frond
            // about 59 degrees off the stalk, toward the tip.
            float fa = std::atan2(dir.y * 0.6f + side.y * sd, dir.x * 0.6f + side.x * sd);
            p.FillEllipse(fc, fl * 0.8f, fl * 0.42f, fa, c.gills.Lighten(0.12f));
            p.FillEllipse(fc + dir * (fl * 0.1f), fl * 0.45f, fl * 0.18f, fa, c.gills.Lighten(0.4f).WithAlpha(0.6f));
        }
    }
    // Drawn after the fronds to cover their inner ends.
    p.DrawLine(root, tip, s * 0.034f, c.gills);
    p.FillCircle(tip, s * 0.022f, c.gills.Lighten(0.1f));
    p.DrawLine(root + dir * (length * 0.2f), tip - dir * (s * 0.01f), s * 0.01f,
               c.gills.Lighten(0.45f).WithAlpha(0.7f));
}

// A stubby limb ending in three round toes.
void Limb(Painter& p, const AxolotlColours& c, Vector2 centre, float angle, float s) {
    Vector2 dir{std::cos(angle), std::sin(angle)};
    Vector2 side{-dir.y, dir.x};
    p.FillEllipseShaded(centre, s * 0.065f, s * 0.04f, angle, c.body, kSoft);
    Vector2 end = centre + dir * (s * 0.06f);
    // The outer toes sit 0.008 of s further back than the middle one, so the foot ends in an arc.
    for (float k : {-1.f, 0.f, 1.f})
        p.FillCircle(end + side * (k * s * 0.022f) - dir * (std::abs(k) * s * 0.008f), s * 0.016f,
                     c.body.Lighten(0.1f));
}

} // namespace

engine::PixelBuffer PaintAxolotlPreview(int size, const AxolotlColours& c) {
    engine::PixelBuffer buf(size, size);
    Painter p(buf);
    const float s = static_cast<float>(size);
    auto at = [s](float x, float y) { return Vector2{x * s, y * s}; };

    p.DropShadow(Shape::Ellipse(at(0.5f, 0.9f), s * 0.3f, s * 0.045f), {0.f, 0.f}, s * 0.05f,
                 ColorF::Hex(0x10304A, 0.25f));

    // Tail curls off behind the body, with a paler fin along it.
    p.FillEllipseShaded(at(0.7f, 0.84f), s * 0.2f, s * 0.055f, 0.45f, c.body, kSoft);
    p.FillEllipse(at(0.74f, 0.85f), s * 0.15f, s * 0.022f, 0.45f, c.belly.WithAlpha(0.7f));

    // Drawn before the body, which hides where they attach. The angles mirror each other, as 0.78
    // is 1 - 0.22.
    Limb(p, c, at(0.33f, 0.86f), kPi * 0.78f, s);
    Limb(p, c, at(0.67f, 0.86f), kPi * 0.22f, s);

    Shape body = Shape::Ellipse(at(0.5f, 0.72f), s * 0.2f, s * 0.165f);
    // The outline is a slightly larger copy of the shape underneath, about 2 pixels wider at size
    // 256. It has to be filled before the body itself.
    p.Fill(body.Inflated(s * 0.008f), c.outline);
    p.FillShaded(body, c.body, kSoft);
    p.FillEllipse(at(0.5f, 0.76f), s * 0.12f, s * 0.1f, 0.f,
                  Brush::Radial(at(0.5f, 0.74f), s * 0.13f, c.belly.WithAlpha(0.9f), c.belly.WithAlpha(0.f)));

    // These come after the body and so lie on top of it.
    Limb(p, c, at(0.31f, 0.7f), kPi * 0.72f, s);
    Limb(p, c, at(0.69f, 0.7f), kPi * 0.28f, s);

    // Three gills a side, fanned from the back of the head; the left side mirrors the right.
    const float gillLen = s * 0.17f;
    const float angles[] = {-0.55f, -0.1f, 0.32f};
    const float rootY[] = {0.33f, 0.4f, 0.47f};
    for (int i = 0; i < 3; ++i) {
        // Taking the angle from pi flips x and keeps y, so the left gill mirrors the right. The
        // middle pair is 8% longer.
        Gill(p, c, at(0.27f, rootY[i]), kPi - angles[i] * 1.2f, gillLen * (i == 1 ? 1.08f : 1.f), s);
        Gill(p, c, at(0.73f, rootY[i]), angles[i] * 1.2f, gillLen * (i == 1 ? 1.08f : 1.f), s);
    }

    // Every gill root lies inside this ellipse, so the head must be painted after the gills to
    // cover them.
    Shape head = Shape::Ellipse(at(0.5f, 0.43f), s * 0.28f, s * 0.21f);
    p.Fill(head.Inflated(s * 0.008f), c.outline);
    p.FillShaded(head, c.body,
                 {.highlight = 0.42f, .shadow = 0.2f, .rim = 0.1f, .highlightX = 0.36f, .highlightY = 0.22f});
    // A paler chin blends the head into the belly.
    p.FillEllipse(at(0.5f, 0.53f), s * 0.16f, s * 0.07f, 0.f,
                  Brush::Radial(at(0.5f, 0.54f), s * 0.16f, c.belly.WithAlpha(0.6f), c.belly.WithAlpha(0.f)));

    // The glints have the same offset in both eyes, not a mirrored one, so the light seems to come
    // from the upper left.
    for (float ex : {0.37f, 0.63f}) {
        Vector2 e = at(ex, 0.44f);
        p.FillCircle(e, s * 0.047f, c.eye);
        p.FillCircle(e + Vector2{-s * 0.016f, -s * 0.017f}, s * 0.017f, ColorF::Hex(0xFFFFFF));
        p.FillCircle(e + Vector2{s * 0.016f, s * 0.014f}, s * 0.008f, ColorF::Hex(0xFFFFFF, 0.85f));
    }
    p.FillEllipse(at(0.29f, 0.51f), s * 0.045f, s * 0.025f, 0.f, c.cheek);
    p.FillEllipse(at(0.71f, 0.51f), s * 0.045f, s * 0.025f, 0.f, c.cheek);

    // A small, wide smile.
    std::vector<Vector2> smile;
    // Follows the lower part of an ellipse from 27 to 153 degrees. With y downward a positive sine
    // lowers the middle, to 0.505 against about 0.489 at the corners, which makes it a smile.
    for (int i = 0; i <= 10; ++i) {
        float t = 0.15f * kPi + 0.7f * kPi * static_cast<float>(i) / 10.f;
        smile.push_back(at(0.5f + 0.05f * std::cos(t), 0.475f + 0.03f * std::sin(t)));
    }
    p.DrawPolyline(smile, s * 0.012f, c.eye.WithAlpha(0.85f));
    return buf;
}

} // namespace content::art
