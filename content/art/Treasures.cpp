/*
 * Draws the treasure icons, the chest, slot and map pictures, and the cove's wall and shelf as
 * pixel buffers. A treasure id picks a function pointer from a table; Square makes the buffer,
 * wraps it in a Painter and an Ink, and hands the Ink to that function. Treasure art is written in
 * fractions of the picture's side, which Ink turns into pixels, so the same drawing works at
 * different sizes. Later strokes cover earlier ones, so the order of calls inside a drawing
 * decides what is in front. The wall and shelf skip Ink and work straight in pixels, because they
 * need not be square.
 */
#include "content/art/Treasures.h"

#include "content/art/Painter.h"
#include "content/art/Palette.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

namespace content::art {

using engine::Vector2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Drawing in unit coordinates (0..1 across the picture), each part with a dark outline and a
// shaded face, the way the game's other icons are drawn.
struct Ink {
    // Held by reference, so an Ink must not outlive the Painter it was built from.
    Painter& p;
    // Side of the square picture in pixels; the fractions below are multiplied by it. At 100,
    // v(0.5, 0.3) is the pixel (50, 30).
    float s;

    // Scales a point, while u scales a length. Both use the same factor, so circles stay round.
    // Larger y is lower in the picture.
    Vector2 v(float x, float y) const { return {x * s, y * s}; }
    float u(float k) const { return k * s; }
    Shape circle(float x, float y, float r) const { return Shape::Circle(v(x, y), u(r)); }
    // The angle is passed through unscaled, as it does not depend on the picture's size.
    Shape ellipse(float x, float y, float rx, float ry, float angle = 0.f) const {
        return Shape::Ellipse(v(x, y), u(rx), u(ry), angle);
    }
    Shape rect(float x, float y, float w, float h, float r) const {
        return Shape::RoundedRect(u(x), u(y), u(w), u(h), u(r));
    }
    Shape capsule(float x0, float y0, float x1, float y1, float r) const {
        return Shape::Capsule(v(x0, y0), v(x1, y1), u(r));
    }
    // Corners are joined in the order given, so list them going round the outline; swapping two
    // would make the edges cross.
    Shape poly(std::initializer_list<std::pair<float, float>> pts) const {
        std::vector<Vector2> out;
        for (auto [x, y] : pts) out.push_back(v(x, y));
        return Shape::Polygon(std::move(out));
    }
    // Outline thickness, the same share of the picture for a big part or a small one, so the icons
    // look like one set. At 100 pixels it is 2.8 pixels on each side.
    float edge() const { return u(0.028f); }

    // Paints a grown, darkened copy of the shape and then the shaded face over it, so the outline
    // is what sticks out around the face. The outline lies outside the given shape: a circle of
    // radius 0.3 covers 0.328. Two touching parts therefore show a dark seam, which some drawings
    // paint over afterwards.
    void part(const Shape& shape, ColorF color, float highlight = 0.4f) {
        p.Fill(shape.Inflated(edge()), color.Darken(0.55f));
        p.FillShaded(shape, color, {.highlight = highlight, .shadow = 0.25f, .rim = 0.1f});
    }
    // Same outline as part but one even colour inside, for labels, screens and other surfaces that
    // should not look rounded.
    void flat(const Shape& shape, ColorF color) {
        p.Fill(shape.Inflated(edge()), color.Darken(0.55f));
        p.Fill(shape, color);
    }
    // No outline, for marks that lie on a part already drawn or that must hide a seam.
    void fill(const Shape& shape, ColorF color) { p.Fill(shape, color); }
    void line(float x0, float y0, float x1, float y1, float w, ColorF color) {
        p.DrawLine(v(x0, y0), v(x1, y1), u(w), color);
    }
    void outlinedLine(float x0, float y0, float x1, float y1, float w, ColorF color) {
        p.DrawLine(v(x0, y0), v(x1, y1), u(w) + 2.f * edge(), color.Darken(0.55f));
        p.DrawLine(v(x0, y0), v(x1, y1), u(w), color);
    }
    // A thin four-pointed sparkle, with inner radius 0.28 of the outer one. Call it after the part
    // it sits on, or that part will cover it.
    void shine(float x, float y, float r) {
        p.Fill(Shape::Star(v(x, y), u(r), u(r * 0.28f), 4, 0.f, u(r * 0.05f)), ColorF{1.f, 1.f, 1.f, 0.95f});
    }
    void dot(float x, float y, float r, ColorF color) { p.Fill(circle(x, y, r), color); }
    // Falls 0.03 of the picture below the shape. Call it before painting the shape itself,
    // otherwise the shadow darkens the face.
    void shadow(const Shape& shape) { p.DropShadow(shape, v(0.f, 0.03f), u(0.04f), Palette::Aquarium().shadow); }
    // The radius moves evenly from r0 to r1 while the angle sweeps the given number of turns. It
    // starts to the right of the centre, and 1.6 turns end at an angle of 3.2 pi.
    void spiral(float cx, float cy, float r0, float r1, float turns, float w, ColorF color) {
        std::vector<Vector2> pts;
        // Sixty segments share all the turns, so more turns make a coarser curve: 2.6 turns leave
        // about 23 segments for one turn.
        const int n = 60;
        for (int i = 0; i <= n; ++i) {
            // The cast keeps this from being integer division, which would give 0 for every step
            // but the last.
            const float t = static_cast<float>(i) / n;
            const float a = t * turns * 2.f * kPi;
            const float r = r0 + (r1 - r0) * t;
            pts.push_back(v(cx + std::cos(a) * r, cy + std::sin(a) * r));
        }
        p.DrawPolyline(pts, u(w), color);
    }
};

// Colours shared between drawings; a change here reaches every picture that uses the name. Gold,
// for example, appears in the key, the crown, the chest's fittings and the padlock of the locked
// slot. A tone needed by one treasure is written inside its own function.
const ColorF kGold = ColorF::Hex(0xF2C14E), kSilver = ColorF::Hex(0xC9D3DD), kWood = ColorF::Hex(0xA0673A),
             kWhite = ColorF::Hex(0xFAF7F0), kInk = ColorF::Hex(0x2B2A3A), kRed = ColorF::Hex(0xE2574C),
             kBlue = ColorF::Hex(0x4F8FE6), kGreen = ColorF::Hex(0x5DBB63), kPink = ColorF::Hex(0xF59AB5),
             kPurple = ColorF::Hex(0x9A6BD8), kOrange = ColorF::Hex(0xF39A3B), kYellow = ColorF::Hex(0xF7D84A),
             kCyan = ColorF::Hex(0x59D3E0), kBrown = ColorF::Hex(0x7A5236), kPaper = ColorF::Hex(0xEAD9B0),
             kDark = ColorF::Hex(0x3A4150);

void Console(Ink& k) { // a handheld that only plays one studio's games
    k.shadow(k.rect(0.2f, 0.12f, 0.6f, 0.76f, 0.08f));
    k.part(k.rect(0.2f, 0.12f, 0.6f, 0.76f, 0.08f), kPurple);
    k.flat(k.rect(0.28f, 0.2f, 0.44f, 0.3f, 0.03f), ColorF::Hex(0x9BD46A));
    // This bar and the next cross at the same centre, (0.445, 0.66), to make a plus-shaped pad.
    // Move them together.
    k.fill(k.rect(0.42f, 0.58f, 0.05f, 0.16f, 0.01f), kInk);
    k.fill(k.rect(0.365f, 0.635f, 0.16f, 0.05f, 0.01f), kInk);
    k.part(k.circle(0.66f, 0.62f, 0.045f), kRed);
    k.part(k.circle(0.6f, 0.72f, 0.045f), kYellow);
}

void Comb(Ink& k) {
    k.shadow(k.rect(0.14f, 0.3f, 0.72f, 0.16f, 0.05f));
    // Teeth come before the spine because they start at 0.44, inside it; the spine then hides
    // their upper ends. The eleven run from x = 0.18 to 0.80, within the spine's 0.14 to 0.86.
    for (int i = 0; i < 11; ++i) {
        const float x = 0.18f + static_cast<float>(i) * 0.062f;
        k.outlinedLine(x, 0.44f, x, 0.7f, 0.022f, kPink);
    }
    k.part(k.rect(0.14f, 0.3f, 0.72f, 0.16f, 0.05f), kPink);
}

void Crayons(Ink& k) { // some colours are missing
    const ColorF colours[] = {kRed, kBlue, kGreen};
    const float xs[] = {0.24f, 0.46f, 0.68f};
    for (int i = 0; i < 3; ++i) {
        const float x = xs[i];
        // The tip reaches down to 0.34 and the body starts at 0.33, so the body covers the outline
        // along the tip's base.
        k.flat(k.poly({{x - 0.06f, 0.34f}, {x, 0.16f}, {x + 0.06f, 0.34f}}), colours[i].Lighten(0.1f));
        k.flat(k.rect(x - 0.06f, 0.33f, 0.12f, 0.3f, 0.01f), colours[i]);
    }
    // Drawn last so the crayons seem to stand in the box: their bodies run down to 0.63, but the
    // box hides them from 0.5.
    k.part(k.rect(0.16f, 0.5f, 0.68f, 0.36f, 0.04f), kYellow);
    k.fill(k.rect(0.16f, 0.6f, 0.68f, 0.08f, 0.0f), kGreen.Darken(0.1f));
}

void OldKey(Ink& k) {
    // Shaft and teeth first, so the round head covers the left end of the shaft, which starts at
    // 0.4, inside the head's reach of 0.44.
    k.outlinedLine(0.4f, 0.42f, 0.82f, 0.42f, 0.08f, kGold);
    k.flat(k.rect(0.66f, 0.42f, 0.06f, 0.16f, 0.01f), kGold);
    k.flat(k.rect(0.76f, 0.42f, 0.06f, 0.22f, 0.01f), kGold);
    k.part(k.circle(0.28f, 0.42f, 0.16f), kGold);
    k.fill(k.circle(0.28f, 0.42f, 0.07f), ColorF{0.f, 0.f, 0.f, 0.f});
    // The hole is dark gold paint in the same tone as the outline, not an opening: the background
    // does not show through it.
    k.p.Fill(k.circle(0.28f, 0.42f, 0.07f), kGold.Darken(0.55f));
    k.shine(0.2f, 0.32f, 0.06f);
}

void Dreidel(Ink& k) {
    k.outlinedLine(0.5f, 0.12f, 0.5f, 0.3f, 0.07f, kWood);
    k.part(k.poly({{0.26f, 0.3f}, {0.74f, 0.3f}, {0.74f, 0.6f}, {0.5f, 0.88f}, {0.26f, 0.6f}}), kBlue);
    // Three strokes share their corners at (0.56, 0.38) and (0.56, 0.55), forming one bent sign on
    // the face.
    k.line(0.4f, 0.38f, 0.6f, 0.38f, 0.05f, kGold);
    k.line(0.56f, 0.38f, 0.56f, 0.55f, 0.05f, kGold);
    k.line(0.42f, 0.55f, 0.6f, 0.55f, 0.05f, kGold);
}

void Pizza(Ink& k) {
    k.shadow(k.poly({{0.18f, 0.22f}, {0.82f, 0.22f}, {0.5f, 0.86f}}));
    // The crust follows the slice so that it covers the top edge of the cheese.
    k.part(k.poly({{0.2f, 0.26f}, {0.8f, 0.26f}, {0.5f, 0.86f}}), kYellow);
    k.part(k.capsule(0.18f, 0.24f, 0.82f, 0.24f, 0.07f), ColorF::Hex(0xD99A4E));
    // Only the first pair names its type; the bare braces after it take the type deduced from that
    // one, so keep the named pair when reordering.
    for (auto [x, y] : {std::pair{0.4f, 0.42f}, {0.58f, 0.44f}, {0.5f, 0.62f}}) k.part(k.circle(x, y, 0.055f), kRed);
}

void Duck(Ink& k) {
    k.shadow(k.ellipse(0.48f, 0.64f, 0.3f, 0.2f));
    k.part(k.ellipse(0.48f, 0.64f, 0.3f, 0.2f), kYellow);
    k.part(k.circle(0.6f, 0.36f, 0.15f), kYellow);
    // The beak follows the head, because it begins at 0.69, inside the head's right edge at 0.75.
    k.flat(k.ellipse(0.78f, 0.4f, 0.09f, 0.045f), kOrange);
    k.dot(0.63f, 0.32f, 0.03f, kInk);
    k.fill(k.ellipse(0.42f, 0.62f, 0.13f, 0.07f, -0.3f), kYellow.Darken(0.12f));
}

void AlarmClock(Ink& k) {
    // Bells and feet go first, so the round case overlaps where they join it.
    k.part(k.circle(0.3f, 0.24f, 0.1f), kSilver);
    k.part(k.circle(0.7f, 0.24f, 0.1f), kSilver);
    k.outlinedLine(0.3f, 0.8f, 0.24f, 0.88f, 0.05f, kDark);
    k.outlinedLine(0.7f, 0.8f, 0.76f, 0.88f, 0.05f, kDark);
    k.part(k.circle(0.5f, 0.54f, 0.3f), kRed);
    k.flat(k.circle(0.5f, 0.54f, 0.22f), kWhite);
    // Both hands start at the centre of the dial, (0.5, 0.54). One points straight up and the
    // other right and slightly down, which reads as nearly four o'clock.
    k.line(0.5f, 0.54f, 0.5f, 0.38f, 0.035f, kInk);
    k.line(0.5f, 0.54f, 0.62f, 0.6f, 0.035f, kInk);
}

void LuckyCoin(Ink& k) {
    const ColorF copper = ColorF::Hex(0xD98A4E);
    k.shadow(k.circle(0.5f, 0.5f, 0.34f));
    k.part(k.circle(0.5f, 0.5f, 0.34f), copper);
    k.p.Stroke(k.circle(0.5f, 0.5f, 0.26f), k.u(0.02f), copper.Darken(0.3f));
    // Four leaves a quarter turn apart. Their centres lie 0.08 from the middle and their radius is
    // 0.075, so neighbours, about 0.113 apart, overlap into a clover.
    for (int i = 0; i < 4; ++i) {
        const float a = static_cast<float>(i) * kPi / 2.f;
        k.fill(k.circle(0.5f + std::cos(a) * 0.08f, 0.48f + std::sin(a) * 0.08f, 0.075f), kGreen);
    }
    k.line(0.5f, 0.5f, 0.56f, 0.68f, 0.03f, kGreen.Darken(0.2f));
}

void Sock(Ink& k) {
    const Shape sock = k.poly(
        {{0.34f, 0.12f}, {0.62f, 0.12f}, {0.62f, 0.6f}, {0.8f, 0.72f}, {0.72f, 0.88f}, {0.36f, 0.8f}, {0.34f, 0.7f}});
    k.shadow(sock);
    k.part(sock, kWhite);
    // Plain rectangles fit the stripes because the leg has upright sides at 0.34 and 0.62 down to
    // y = 0.6. A stripe placed lower would miss the slanted foot.
    k.fill(k.rect(0.34f, 0.22f, 0.28f, 0.07f, 0.f), kRed);
    k.fill(k.rect(0.34f, 0.36f, 0.28f, 0.07f, 0.f), kRed);
    k.fill(k.ellipse(0.7f, 0.8f, 0.09f, 0.07f), kRed);
}

void BentSpoon(Ink& k) {
    // The handle bends, so outlinedLine, which takes a single straight piece, does not serve. The
    // whole dark path is drawn before the whole silver one; doing it piece by piece would leave
    // dark marks at the joints.
    k.p.DrawPolyline({k.v(0.2f, 0.85f), k.v(0.4f, 0.62f), k.v(0.46f, 0.46f)}, k.u(0.07f) + 2.f * k.edge(),
                     kSilver.Darken(0.55f));
    k.p.DrawPolyline({k.v(0.2f, 0.85f), k.v(0.4f, 0.62f), k.v(0.46f, 0.46f)}, k.u(0.07f), kSilver);
    k.part(k.ellipse(0.56f, 0.3f, 0.13f, 0.18f, 0.5f), kSilver, 0.6f);
    k.shine(0.52f, 0.24f, 0.06f);
}

void SqueakyBone(Ink& k) {
    const ColorF c = ColorF::Hex(0xF58BD0);
    k.part(k.capsule(0.26f, 0.5f, 0.74f, 0.5f, 0.1f), c);
    // Each knob brings its own outline, which cuts across the shaft drawn before it.
    for (auto [x, y] : {std::pair{0.22f, 0.4f}, {0.22f, 0.6f}, {0.78f, 0.4f}, {0.78f, 0.6f}})
        k.part(k.circle(x, y, 0.1f), c);
    // Paints out those inner outlines so shaft and knobs read as one piece. Its radius, 0.085, is
    // less than the shaft's 0.1, so the shaft's own outline is left alone.
    k.fill(k.capsule(0.3f, 0.5f, 0.7f, 0.5f, 0.085f), c);
}

void PirateMap(Ink& k) {
    const Shape map = k.poly({{0.14f, 0.2f}, {0.86f, 0.16f}, {0.84f, 0.8f}, {0.16f, 0.84f}});
    k.shadow(map);
    k.part(map, kPaper, 0.2f);
    // Six dashes along an arch made from half a sine wave. A new dash starts every 0.067 in x but
    // is 0.04 long, which leaves the gaps. The end point samples the sine 0.08 further on so the
    // dash tilts with the curve: for i = 3 it goes from (0.44, 0.40) to about (0.48, 0.39).
    for (int i = 0; i < 6; ++i) {
        const float t = static_cast<float>(i) / 6.f;
        k.line(0.24f + t * 0.4f, 0.7f - std::sin(t * kPi) * 0.3f, 0.28f + t * 0.4f,
               0.68f - std::sin((t + 0.08f) * kPi) * 0.3f, 0.025f, kBrown);
    }
    // The two strokes cross at (0.7, 0.4), a little past the end of the dashes.
    k.line(0.64f, 0.34f, 0.76f, 0.46f, 0.045f, kRed);
    k.line(0.76f, 0.34f, 0.64f, 0.46f, 0.045f, kRed);
}

void GalaxyMarble(Ink& k) {
    k.shadow(k.circle(0.5f, 0.5f, 0.32f));
    k.part(k.circle(0.5f, 0.5f, 0.32f), ColorF::Hex(0x283A8C));
    // The spiral stops at 0.24, and half its line width adds 0.02, so it stays inside the marble's
    // radius of 0.32.
    k.spiral(0.5f, 0.5f, 0.02f, 0.24f, 1.6f, 0.04f, ColorF::Hex(0xB58CFF, 0.9f));
    for (auto [x, y] : {std::pair{0.36f, 0.42f}, {0.62f, 0.66f}, {0.58f, 0.36f}}) k.dot(x, y, 0.018f, kWhite);
    k.shine(0.38f, 0.32f, 0.08f);
}

void TinyChest(Ink& k) {
    k.shadow(k.rect(0.18f, 0.34f, 0.64f, 0.48f, 0.05f));
    k.part(k.rect(0.18f, 0.46f, 0.64f, 0.36f, 0.03f), kWood);
    k.part(k.rect(0.16f, 0.3f, 0.68f, 0.2f, 0.08f), kWood.Lighten(0.1f));
    // Lies over the lid's lower edge, since the lid reaches 0.5 and the band covers 0.46 to 0.51.
    // It must come after both halves and before the lock.
    k.fill(k.rect(0.18f, 0.46f, 0.64f, 0.05f, 0.f), kGold);
    k.part(k.rect(0.44f, 0.44f, 0.12f, 0.14f, 0.02f), kGold);
    k.dot(0.5f, 0.52f, 0.02f, kInk);
}

void Sunglasses(Ink& k) {
    k.outlinedLine(0.12f, 0.42f, 0.05f, 0.36f, 0.035f, kInk);
    k.outlinedLine(0.88f, 0.42f, 0.95f, 0.36f, 0.035f, kInk);
    k.part(k.ellipse(0.3f, 0.5f, 0.17f, 0.13f), kInk.Lighten(0.1f), 0.5f);
    k.part(k.ellipse(0.7f, 0.5f, 0.17f, 0.13f), kInk.Lighten(0.1f), 0.5f);
    // The bridge runs from 0.45 to 0.55 while the lenses end at 0.47 and 0.53, so it overlaps both
    // and leaves no gap.
    k.outlinedLine(0.45f, 0.46f, 0.55f, 0.46f, 0.04f, kInk);
    k.fill(k.ellipse(0.25f, 0.46f, 0.06f, 0.03f, -0.4f), ColorF{1.f, 1.f, 1.f, 0.6f});
    k.fill(k.ellipse(0.65f, 0.46f, 0.06f, 0.03f, -0.4f), ColorF{1.f, 1.f, 1.f, 0.6f});
}

void BottleMessage(Ink& k) {
    const ColorF glass = ColorF::Hex(0x6CC38A, 0.85f);
    k.shadow(k.rect(0.3f, 0.36f, 0.4f, 0.5f, 0.12f));
    k.part(k.rect(0.42f, 0.14f, 0.16f, 0.26f, 0.04f), glass);
    k.part(k.rect(0.3f, 0.34f, 0.4f, 0.52f, 0.14f), glass);
    k.flat(k.rect(0.43f, 0.08f, 0.14f, 0.1f, 0.03f), kWood);
    // The paper goes over the glass, not under it: at 0.85 opacity the glass would nearly hide it.
    k.flat(k.rect(0.38f, 0.48f, 0.24f, 0.26f, 0.04f), kPaper);
    k.line(0.42f, 0.56f, 0.58f, 0.56f, 0.02f, kBrown);
    k.line(0.42f, 0.64f, 0.54f, 0.64f, 0.02f, kBrown);
}

void HummingShell(Ink& k) {
    const ColorF c = ColorF::Hex(0xF7B9A0);
    const Shape fan = k.poly(
        {{0.5f, 0.82f}, {0.14f, 0.42f}, {0.22f, 0.24f}, {0.4f, 0.14f}, {0.6f, 0.14f}, {0.78f, 0.24f}, {0.86f, 0.42f}});
    k.shadow(fan);
    k.part(fan, c);
    // Ribs fan out from one point near the base, and the outer two aim close to the fan's corners
    // at x = 0.22 and 0.78.
    for (float x : {0.22f, 0.36f, 0.5f, 0.64f, 0.78f}) k.line(0.5f, 0.8f, x, 0.22f, 0.022f, c.Darken(0.3f));
    // Covers the point where the ribs meet, so it has to follow them.
    k.part(k.rect(0.4f, 0.76f, 0.2f, 0.1f, 0.03f), c.Darken(0.1f));
}

void ThreeWheelCar(Ink& k) {
    k.shadow(k.rect(0.12f, 0.42f, 0.76f, 0.22f, 0.06f));
    // Cabin before body: the cabin reaches down to 0.48 and the body, starting at 0.42, hides its
    // lower edge.
    k.part(k.rect(0.3f, 0.28f, 0.4f, 0.2f, 0.07f), kRed);
    k.part(k.rect(0.12f, 0.42f, 0.76f, 0.22f, 0.06f), kRed);
    k.flat(k.rect(0.36f, 0.32f, 0.12f, 0.1f, 0.02f), kCyan);
    k.flat(k.rect(0.52f, 0.32f, 0.12f, 0.1f, 0.02f), kCyan);
    for (float x : {0.28f, 0.72f}) k.part(k.circle(x, 0.68f, 0.09f), kInk.Lighten(0.15f));
    k.part(k.circle(0.5f, 0.71f, 0.06f), kInk.Lighten(0.15f)); // the spare that stayed
}

void MysteryButton(Ink& k) {
    k.shadow(k.rect(0.16f, 0.5f, 0.68f, 0.28f, 0.08f));
    k.part(k.rect(0.16f, 0.5f, 0.68f, 0.28f, 0.08f), kSilver);
    // The dome is centred on the top edge of the base, so half of it rises above and half overlaps
    // the plate.
    k.part(k.ellipse(0.5f, 0.5f, 0.24f, 0.2f), kRed, 0.55f);
    k.fill(k.ellipse(0.44f, 0.42f, 0.08f, 0.04f, -0.3f), ColorF{1.f, 1.f, 1.f, 0.7f});
}

void PearlNecklace(Ink& k) {
    for (int i = 0; i < 13; ++i) {
        if (i == 4 || i == 9) continue; // the missing pearls
        // Spreads thirteen places from 0.1 pi to 0.9 pi along a hanging curve. The first lands
        // near (0.20, 0.43), the middle one, i = 6, at (0.5, 0.72). Skipped places keep their
        // room, so the gaps stay visible.
        const float a = kPi * 0.1f + kPi * 0.8f * static_cast<float>(i) / 12.f;
        k.part(k.circle(0.5f - std::cos(a) * 0.32f, 0.3f + std::sin(a) * 0.42f, 0.055f), kWhite, 0.7f);
    }
    k.line(0.26f, 0.26f, 0.74f, 0.26f, 0.015f, kSilver.Darken(0.2f));
}

void FishTooth(Ink& k) {
    const Shape tooth = k.poly({{0.26f, 0.2f}, {0.74f, 0.2f}, {0.62f, 0.5f}, {0.52f, 0.86f}, {0.44f, 0.54f}});
    k.shadow(tooth);
    k.part(tooth, kWhite, 0.3f);
    k.part(k.rect(0.24f, 0.16f, 0.52f, 0.1f, 0.04f), ColorF::Hex(0xE8C9A8));
}

void PuzzlePiece(Ink& k) {
    const ColorF c = kBlue;
    k.shadow(k.rect(0.22f, 0.3f, 0.48f, 0.48f, 0.04f));
    k.part(k.rect(0.22f, 0.3f, 0.48f, 0.48f, 0.04f), c);
    k.part(k.circle(0.46f, 0.24f, 0.1f), c);
    k.part(k.circle(0.76f, 0.54f, 0.1f), c);
    // This fill and the next two use the plain face colour to erase the outlines where the knobs
    // meet the body, turning three parts into one. Each stays slightly inside its part, so the
    // outer outline survives.
    k.fill(k.rect(0.24f, 0.32f, 0.44f, 0.44f, 0.03f), c);
    k.fill(k.circle(0.46f, 0.29f, 0.08f), c);
    k.fill(k.circle(0.71f, 0.54f, 0.08f), c);
    // The socket on the left edge is a dot in the very tone that part uses for outlines, so it
    // looks like a notch. Change both if the outline tone changes.
    k.dot(0.22f, 0.54f, 0.07f, kBlue.Darken(0.55f));
}

void Crown(Ink& k) {
    const Shape crown = k.poly(
        {{0.16f, 0.72f}, {0.16f, 0.3f}, {0.33f, 0.5f}, {0.5f, 0.22f}, {0.67f, 0.5f}, {0.84f, 0.3f}, {0.84f, 0.72f}});
    k.shadow(crown);
    k.part(crown, kGold);
    // The band hides the straight bottom edge of the points, and the jewels come after the gold.
    k.part(k.rect(0.14f, 0.66f, 0.72f, 0.12f, 0.03f), kGold.Darken(0.1f));
    k.part(k.circle(0.5f, 0.54f, 0.06f), kRed);
    k.part(k.circle(0.3f, 0.6f, 0.04f), kBlue);
    k.part(k.circle(0.7f, 0.6f, 0.04f), kGreen);
}

void Teacup(Ink& k) {
    k.part(k.ellipse(0.5f, 0.78f, 0.36f, 0.08f), kWhite);
    // The handle is a full ring drawn before the cup, which then covers its left side. The darker
    // stroke is 0.02 wider than the pink one and leaves a thin outline.
    k.p.Stroke(k.ellipse(0.78f, 0.5f, 0.1f, 0.1f), k.u(0.05f), kPink.Darken(0.4f));
    k.p.Stroke(k.ellipse(0.78f, 0.5f, 0.1f, 0.1f), k.u(0.03f), kPink);
    k.part(k.poly({{0.2f, 0.34f}, {0.8f, 0.34f}, {0.7f, 0.74f}, {0.3f, 0.74f}}), kPink);
    k.fill(k.ellipse(0.5f, 0.35f, 0.29f, 0.05f), ColorF::Hex(0xB8763E));
    k.dot(0.42f, 0.54f, 0.04f, kWhite);
    k.dot(0.56f, 0.58f, 0.03f, kWhite);
}

void Battery(Ink& k) {
    k.shadow(k.rect(0.3f, 0.2f, 0.4f, 0.64f, 0.06f));
    k.part(k.rect(0.42f, 0.12f, 0.16f, 0.1f, 0.02f), kSilver);
    k.part(k.rect(0.3f, 0.2f, 0.4f, 0.64f, 0.06f), kInk.Lighten(0.2f));
    k.fill(k.rect(0.3f, 0.2f, 0.4f, 0.24f, 0.06f), kGreen);
    // Two strokes of equal length crossing at (0.5, 0.32), the middle of the green end, form the
    // plus sign.
    k.line(0.44f, 0.32f, 0.56f, 0.32f, 0.035f, kWhite);
    k.line(0.5f, 0.26f, 0.5f, 0.38f, 0.035f, kWhite);
}

void TinyFork(Ink& k) {
    k.outlinedLine(0.5f, 0.48f, 0.5f, 0.88f, 0.07f, kSilver);
    k.part(k.rect(0.34f, 0.36f, 0.32f, 0.14f, 0.06f), kSilver);
    // Tines end at 0.4, inside the head that starts at 0.36, so they join it without a gap.
    for (float x : {0.37f, 0.46f, 0.54f, 0.63f}) k.outlinedLine(x, 0.14f, x, 0.4f, 0.035f, kSilver);
}

void SnowGlobe(Ink& k) {
    k.part(k.rect(0.26f, 0.7f, 0.48f, 0.16f, 0.04f), kWood);
    k.part(k.circle(0.5f, 0.44f, 0.3f), ColorF::Hex(0xA8DDF5, 0.9f), 0.6f);
    // Tree and flakes follow the globe; drawn earlier they would be veiled by its almost opaque
    // blue.
    k.part(k.poly({{0.38f, 0.62f}, {0.5f, 0.36f}, {0.62f, 0.62f}}), kGreen);
    for (auto [x, y] : {std::pair{0.34f, 0.32f}, {0.6f, 0.26f}, {0.68f, 0.48f}, {0.42f, 0.22f}, {0.3f, 0.5f}})
        k.dot(x, y, 0.022f, kWhite);
    k.shine(0.36f, 0.26f, 0.06f);
}

void Compass(Ink& k) {
    k.shadow(k.circle(0.5f, 0.52f, 0.34f));
    k.part(k.circle(0.5f, 0.52f, 0.34f), kGold);
    k.flat(k.circle(0.5f, 0.52f, 0.26f), kWhite);
    // The needle's halves share a base at y = 0.52 and both reach 0.22 from the centre, inside the
    // dial's radius of 0.26. The hub dot then covers the join.
    k.fill(k.poly({{0.5f, 0.3f}, {0.56f, 0.52f}, {0.44f, 0.52f}}), kRed);
    k.fill(k.poly({{0.5f, 0.74f}, {0.56f, 0.52f}, {0.44f, 0.52f}}), kDark);
    k.dot(0.5f, 0.52f, 0.03f, kGold);
    k.part(k.circle(0.5f, 0.14f, 0.05f), kGold);
}

void YoYo(Ink& k) {
    k.line(0.5f, 0.08f, 0.5f, 0.3f, 0.02f, kInk);
    k.part(k.circle(0.5f, 0.56f, 0.28f), kOrange);
    k.p.Stroke(k.circle(0.5f, 0.56f, 0.16f), k.u(0.03f), kOrange.Darken(0.35f));
    k.dot(0.5f, 0.56f, 0.05f, kWhite);
}

void GoldTooth(Ink& k) {
    const Shape tooth = k.poly({{0.24f, 0.24f},
                                {0.38f, 0.16f},
                                {0.5f, 0.22f},
                                {0.62f, 0.16f},
                                {0.76f, 0.24f},
                                {0.72f, 0.52f},
                                {0.64f, 0.84f},
                                {0.54f, 0.56f},
                                {0.46f, 0.56f},
                                {0.36f, 0.84f},
                                {0.28f, 0.52f}});
    k.shadow(tooth);
    k.part(tooth, kGold, 0.6f);
    k.shine(0.38f, 0.3f, 0.08f);
}

void Hairpin(Ink& k) {
    k.outlinedLine(0.14f, 0.78f, 0.7f, 0.3f, 0.04f, kDark);
    k.outlinedLine(0.2f, 0.84f, 0.74f, 0.38f, 0.03f, kDark);
    // The ornament comes last to cover the upper ends of both pins.
    k.part(k.poly({{0.72f, 0.14f}, {0.86f, 0.28f}, {0.72f, 0.46f}, {0.58f, 0.28f}}), kCyan, 0.7f);
    k.shine(0.76f, 0.22f, 0.06f);
}

void WindUpFish(Ink& k) {
    // Key and tail are painted before the body so that they appear to enter it from behind.
    k.outlinedLine(0.48f, 0.34f, 0.48f, 0.16f, 0.04f, kSilver);
    k.part(k.capsule(0.36f, 0.16f, 0.6f, 0.16f, 0.05f), kSilver);
    k.part(k.poly({{0.16f, 0.42f}, {0.3f, 0.56f}, {0.16f, 0.72f}}), kOrange.Darken(0.1f));
    k.part(k.ellipse(0.52f, 0.56f, 0.3f, 0.18f), kOrange);
    k.dot(0.7f, 0.52f, 0.03f, kInk);
    k.line(0.44f, 0.44f, 0.44f, 0.68f, 0.02f, kOrange.Darken(0.35f));
}

void StarCutter(Ink& k) {
    const Shape star = Shape::Star(k.v(0.5f, 0.52f), k.u(0.38f), k.u(0.17f), 5, 0.f, k.u(0.02f));
    k.shadow(star);
    // Stroked and not filled, as a cutter is just a strip of metal. The silver pass is narrower
    // than the dark one beneath it, which gives the outline.
    k.p.Stroke(star, k.u(0.08f), kSilver.Darken(0.55f));
    k.p.Stroke(star, k.u(0.05f), kSilver);
}

void FloppyDisk(Ink& k) {
    k.shadow(k.rect(0.18f, 0.16f, 0.64f, 0.68f, 0.04f));
    k.part(k.rect(0.18f, 0.16f, 0.64f, 0.68f, 0.04f), kBlue.Darken(0.25f));
    k.flat(k.rect(0.32f, 0.16f, 0.36f, 0.2f, 0.01f), kSilver);
    k.fill(k.rect(0.52f, 0.2f, 0.08f, 0.12f, 0.f), kDark);
    k.flat(k.rect(0.28f, 0.5f, 0.44f, 0.28f, 0.02f), kWhite);
    k.line(0.34f, 0.6f, 0.64f, 0.6f, 0.02f, kRed);
}

void FirstDrawing(Ink& k) {
    k.shadow(k.rect(0.14f, 0.16f, 0.72f, 0.68f, 0.02f));
    // A low highlight keeps the sheet looking like flat paper.
    k.part(k.rect(0.14f, 0.16f, 0.72f, 0.68f, 0.02f), kWhite, 0.1f);
    k.fill(k.circle(0.7f, 0.3f, 0.07f), kYellow);
    k.flat(k.rect(0.3f, 0.5f, 0.24f, 0.22f, 0.f), kRed);
    // The roof goes on after the wall and overhangs it by 0.03 on either side.
    k.fill(k.poly({{0.27f, 0.5f}, {0.42f, 0.36f}, {0.57f, 0.5f}}), kBlue);
    k.line(0.62f, 0.72f, 0.66f, 0.56f, 0.02f, kGreen);
    k.dot(0.66f, 0.54f, 0.04f, kGreen);
}

void Harmonica(Ink& k) {
    k.shadow(k.rect(0.1f, 0.36f, 0.8f, 0.28f, 0.04f));
    k.part(k.rect(0.1f, 0.36f, 0.8f, 0.28f, 0.04f), kSilver, 0.6f);
    k.fill(k.rect(0.1f, 0.46f, 0.8f, 0.1f, 0.f), kRed.Darken(0.2f));
    // Eight holes 0.05 wide with 0.04 between them; the last ends at 0.83, within the body that
    // ends at 0.9.
    for (int i = 0; i < 8; ++i) k.fill(k.rect(0.15f + static_cast<float>(i) * 0.09f, 0.48f, 0.05f, 0.06f, 0.01f), kInk);
}

void Knight(Ink& k) {
    const Shape horse = k.poly({{0.3f, 0.72f},
                                {0.32f, 0.46f},
                                {0.26f, 0.4f},
                                {0.36f, 0.22f},
                                {0.46f, 0.14f},
                                {0.5f, 0.2f},
                                {0.64f, 0.26f},
                                {0.74f, 0.46f},
                                {0.66f, 0.5f},
                                {0.56f, 0.42f},
                                {0.64f, 0.72f}});
    k.shadow(horse);
    k.part(horse, kInk.Lighten(0.2f), 0.3f);
    // The base overlaps the bottom of the neck and hides its outline there.
    k.part(k.rect(0.22f, 0.7f, 0.56f, 0.14f, 0.03f), kInk.Lighten(0.2f), 0.3f);
    k.dot(0.44f, 0.3f, 0.025f, kWhite);
}

void Magnifier(Ink& k) {
    k.outlinedLine(0.6f, 0.6f, 0.84f, 0.84f, 0.1f, kWood);
    // Order matters here: dark ring, glass, gold ring. The gold must follow the glass to cover its
    // rim, and the dark ring must precede both to remain as an outline.
    k.p.Stroke(k.circle(0.42f, 0.42f, 0.24f), k.u(0.1f), kGold.Darken(0.55f));
    k.fill(k.circle(0.42f, 0.42f, 0.22f), ColorF::Hex(0xBFE9F7, 0.8f));
    k.p.Stroke(k.circle(0.42f, 0.42f, 0.24f), k.u(0.06f), kGold);
    k.fill(k.ellipse(0.34f, 0.34f, 0.08f, 0.04f, -0.7f), ColorF{1.f, 1.f, 1.f, 0.8f});
}

void Doubloon(Ink& k) {
    const ColorF c = ColorF::Hex(0xC9A441);
    // Eight uneven corners make the coin look roughly cut and not round.
    const Shape coin = k.poly({{0.5f, 0.14f},
                               {0.76f, 0.22f},
                               {0.86f, 0.5f},
                               {0.74f, 0.8f},
                               {0.48f, 0.86f},
                               {0.22f, 0.76f},
                               {0.14f, 0.48f},
                               {0.26f, 0.22f}});
    k.shadow(coin);
    k.part(coin, c);
    k.line(0.5f, 0.3f, 0.5f, 0.7f, 0.06f, c.Darken(0.35f));
    k.line(0.3f, 0.5f, 0.7f, 0.5f, 0.06f, c.Darken(0.35f));
    k.dot(0.36f, 0.7f, 0.04f, ColorF::Hex(0x5E9E7A, 0.8f)); // sea-green crust
}

void BottleCap(Ink& k) {
    // A star with 21 points whose inner radius, 0.30, is close to the outer 0.34 gives a crimped
    // edge; a smaller inner radius would turn it into spikes.
    const Shape cap = Shape::Star(k.v(0.5f, 0.5f), k.u(0.34f), k.u(0.3f), 21, 0.f, k.u(0.01f));
    k.shadow(cap);
    k.part(cap, kRed);
    k.p.Stroke(k.circle(0.5f, 0.5f, 0.22f), k.u(0.025f), kWhite);
    k.shine(0.4f, 0.38f, 0.05f);
}

void Anchor(Ink& k) {
    const ColorF c = kDark.Lighten(0.2f);
    k.p.Stroke(k.circle(0.5f, 0.2f, 0.07f), k.u(0.08f), c.Darken(0.55f));
    k.p.Stroke(k.circle(0.5f, 0.2f, 0.07f), k.u(0.045f), c);
    k.outlinedLine(0.5f, 0.28f, 0.5f, 0.8f, 0.07f, c);
    k.outlinedLine(0.34f, 0.38f, 0.66f, 0.38f, 0.06f, c);
    std::vector<Vector2> arc;
    // Samples half an ellipse from the right tip (0.78, 0.56) through the bottom (0.5, 0.82) to
    // the left tip (0.22, 0.56). The sine is added, and y grows downwards, so the curve hangs
    // below.
    for (int i = 0; i <= 20; ++i) {
        const float a = kPi * static_cast<float>(i) / 20.f;
        arc.push_back(k.v(0.5f + std::cos(a) * 0.28f, 0.56f + std::sin(a) * 0.26f));
    }
    k.p.DrawPolyline(arc, k.u(0.07f) + 2.f * k.edge(), c.Darken(0.55f));
    k.p.DrawPolyline(arc, k.u(0.07f), c);
    // The flukes are centred on x = 0.22 and 0.78, the two ends of the arc; move them with it.
    k.fill(k.poly({{0.14f, 0.6f}, {0.22f, 0.48f}, {0.3f, 0.6f}}), c);
    k.fill(k.poly({{0.7f, 0.6f}, {0.78f, 0.48f}, {0.86f, 0.6f}}), c);
}

void WateringCan(Ink& k) {
    k.outlinedLine(0.66f, 0.56f, 0.88f, 0.3f, 0.06f, kGreen);
    k.part(k.ellipse(0.88f, 0.28f, 0.05f, 0.07f, 0.7f), kGreen);
    // Again a ring in two passes; the can body drawn next hides its lower end, leaving a handle on
    // top.
    k.p.Stroke(k.ellipse(0.42f, 0.3f, 0.16f, 0.12f), k.u(0.08f), kGreen.Darken(0.55f));
    k.p.Stroke(k.ellipse(0.42f, 0.3f, 0.16f, 0.12f), k.u(0.05f), kGreen);
    k.part(k.rect(0.2f, 0.38f, 0.48f, 0.44f, 0.06f), kGreen);
}

void Whistle(Ink& k) {
    k.p.Stroke(k.circle(0.22f, 0.38f, 0.08f), k.u(0.06f), kSilver.Darken(0.55f));
    k.p.Stroke(k.circle(0.22f, 0.38f, 0.08f), k.u(0.03f), kSilver);
    k.part(k.rect(0.44f, 0.4f, 0.42f, 0.14f, 0.03f), kSilver, 0.6f);
    k.part(k.circle(0.46f, 0.58f, 0.18f), kSilver, 0.6f);
    k.fill(k.rect(0.68f, 0.4f, 0.06f, 0.06f, 0.f), kInk);
}

void LightBulb(Ink& k) {
    k.part(k.rect(0.38f, 0.64f, 0.24f, 0.2f, 0.04f), kSilver);
    // Two thin lines suggest the screw thread; the bulb, which ends at 0.66, stays clear of them.
    for (float y : {0.7f, 0.76f}) k.line(0.38f, y, 0.62f, y, 0.015f, kSilver.Darken(0.4f));
    k.part(k.circle(0.5f, 0.4f, 0.26f), ColorF::Hex(0xF3EFC8, 0.95f), 0.6f);
    // The wire is drawn over the bulb because the glass is almost opaque.
    k.p.DrawPolyline({k.v(0.44f, 0.62f), k.v(0.44f, 0.44f), k.v(0.5f, 0.38f), k.v(0.56f, 0.44f), k.v(0.56f, 0.62f)},
                     k.u(0.02f), kDark);
}

void ShellBracelet(Ink& k) {
    // Ten shells evenly around a circle, each turned by its own angle so the layout follows the
    // ring. The colours alternate, and an even count keeps two alike from meeting where the ring
    // closes.
    for (int i = 0; i < 10; ++i) {
        const float a = 2.f * kPi * static_cast<float>(i) / 10.f;
        const ColorF c = i % 2 ? ColorF::Hex(0xF7C9B0) : kWhite;
        k.part(k.ellipse(0.5f + std::cos(a) * 0.3f, 0.5f + std::sin(a) * 0.3f, 0.09f, 0.07f, a), c);
    }
}

void Dice(Ink& k) {
    // Draws one die with its top left corner at (x, y). Two columns of three make a six, and the
    // offsets 0.1 and 0.08 centre the pips in the 0.34 square.
    auto die = [&](float x, float y) {
        k.part(k.rect(x, y, 0.34f, 0.34f, 0.06f), kWhite, 0.3f);
        for (int col = 0; col < 2; ++col)
            for (int row = 0; row < 3; ++row)
                k.dot(x + 0.1f + static_cast<float>(col) * 0.14f, y + 0.08f + static_cast<float>(row) * 0.09f, 0.028f,
                      kInk);
    };
    die(0.12f, 0.22f);
    die(0.52f, 0.44f);
}

void Candle(Ink& k) {
    k.part(k.ellipse(0.5f, 0.82f, 0.24f, 0.07f), kGold);
    k.part(k.rect(0.36f, 0.3f, 0.28f, 0.52f, 0.04f), kWhite, 0.3f);
    k.fill(k.ellipse(0.44f, 0.36f, 0.04f, 0.08f), ColorF::Hex(0xE9E2D2));
    k.line(0.5f, 0.3f, 0.5f, 0.2f, 0.025f, kInk);
    // A translucent drop in cyan beside the wick; the candle has no flame.
    k.p.FillDroplet(k.v(0.66f, 0.16f), k.u(0.12f), kCyan.WithAlpha(0.85f));
}

void ToyRobot(Ink& k) {
    k.outlinedLine(0.5f, 0.12f, 0.5f, 0.22f, 0.025f, kSilver);
    k.part(k.circle(0.5f, 0.1f, 0.04f), kRed);
    k.part(k.rect(0.32f, 0.22f, 0.36f, 0.24f, 0.04f), kSilver);
    k.dot(0.42f, 0.32f, 0.04f, kCyan);
    k.dot(0.58f, 0.32f, 0.04f, kCyan);
    k.part(k.rect(0.26f, 0.48f, 0.48f, 0.32f, 0.04f), kBlue);
    k.flat(k.rect(0.4f, 0.56f, 0.2f, 0.12f, 0.02f), kYellow);
    k.part(k.rect(0.3f, 0.8f, 0.12f, 0.08f, 0.02f), kSilver);
    k.part(k.rect(0.58f, 0.8f, 0.12f, 0.08f, 0.02f), kSilver);
}

void PiggyBank(Ink& k) {
    // Legs first, so the belly overlaps their tops.
    for (float x : {0.34f, 0.62f}) k.part(k.rect(x, 0.66f, 0.1f, 0.14f, 0.03f), kPink);
    k.shadow(k.ellipse(0.48f, 0.52f, 0.32f, 0.24f));
    k.part(k.ellipse(0.48f, 0.52f, 0.32f, 0.24f), kPink);
    k.part(k.poly({{0.6f, 0.3f}, {0.7f, 0.16f}, {0.72f, 0.34f}}), kPink);
    k.part(k.ellipse(0.8f, 0.54f, 0.06f, 0.08f), kPink.Darken(0.1f));
    k.dot(0.66f, 0.44f, 0.025f, kInk);
    // The slot is centred on x = 0.47, and so is the coin, whose lower edge at 0.29 hangs just
    // above it.
    k.fill(k.rect(0.4f, 0.3f, 0.14f, 0.03f, 0.01f), kInk);
    k.part(k.circle(0.47f, 0.22f, 0.07f), kGold);
}

void PaperBoat(Ink& k) {
    const Shape hull = k.poly({{0.1f, 0.56f}, {0.9f, 0.56f}, {0.74f, 0.78f}, {0.26f, 0.78f}});
    k.shadow(hull);
    k.part(k.poly({{0.28f, 0.56f}, {0.5f, 0.18f}, {0.72f, 0.56f}}), kWhite, 0.2f);
    // The hull follows the sail to cover the sail's bottom edge.
    k.part(hull, kWhite, 0.2f);
    k.line(0.5f, 0.2f, 0.5f, 0.56f, 0.015f, kSilver.Darken(0.2f));
}

void Trophy(Ink& k) {
    // Both dark rings, then both gold ones, then the cup, which hides the inner side of each ring
    // and leaves two handles.
    k.p.Stroke(k.ellipse(0.24f, 0.34f, 0.1f, 0.1f), k.u(0.08f), kGold.Darken(0.55f));
    k.p.Stroke(k.ellipse(0.76f, 0.34f, 0.1f, 0.1f), k.u(0.08f), kGold.Darken(0.55f));
    k.p.Stroke(k.ellipse(0.24f, 0.34f, 0.1f, 0.1f), k.u(0.045f), kGold);
    k.p.Stroke(k.ellipse(0.76f, 0.34f, 0.1f, 0.1f), k.u(0.045f), kGold);
    k.part(k.poly({{0.26f, 0.16f}, {0.74f, 0.16f}, {0.66f, 0.5f}, {0.5f, 0.58f}, {0.34f, 0.5f}}), kGold, 0.6f);
    k.part(k.rect(0.45f, 0.56f, 0.1f, 0.14f, 0.01f), kGold);
    k.part(k.rect(0.3f, 0.7f, 0.4f, 0.14f, 0.03f), kWood);
    k.shine(0.38f, 0.26f, 0.07f);
}

void BubblePen(Ink& k) {
    k.outlinedLine(0.24f, 0.82f, 0.7f, 0.36f, 0.09f, kBlue);
    k.part(k.poly({{0.66f, 0.32f}, {0.74f, 0.4f}, {0.84f, 0.2f}}), kSilver);
    // Three numbers per bubble: centre x, centre y and radius. As only the first entry names
    // std::array, the others rely on it for their type.
    for (auto [x, y, r] : {std::array{0.76f, 0.12f, 0.04f}, {0.86f, 0.06f, 0.025f}, {0.62f, 0.14f, 0.03f}}) {
        k.p.Stroke(k.circle(x, y, r), k.u(0.015f), kCyan.Darken(0.2f));
    }
}

void GlowCrystal(Ink& k) {
    const Shape crystal = k.poly({{0.5f, 0.1f}, {0.7f, 0.32f}, {0.64f, 0.84f}, {0.36f, 0.84f}, {0.3f, 0.32f}});
    // The glow comes first so that it surrounds the crystal without washing over its face.
    k.p.Glow(crystal, k.u(0.12f), kCyan.WithAlpha(0.6f));
    k.part(crystal, kCyan, 0.6f);
    k.line(0.5f, 0.12f, 0.5f, 0.82f, 0.015f, kWhite.WithAlpha(0.7f));
    k.shine(0.42f, 0.3f, 0.07f);
}

void DivingMask(Ink& k) {
    // The strap is a whole ellipse behind the mask; the mask covers its middle, and just the ends
    // beyond x = 0.2 and 0.8 remain.
    k.p.Stroke(k.ellipse(0.5f, 0.5f, 0.42f, 0.2f), k.u(0.06f), kInk);
    k.part(k.rect(0.2f, 0.3f, 0.6f, 0.36f, 0.14f), kOrange);
    k.flat(k.rect(0.26f, 0.36f, 0.48f, 0.24f, 0.1f), ColorF::Hex(0xBFE9F7));
    k.fill(k.ellipse(0.38f, 0.44f, 0.08f, 0.03f, -0.4f), ColorF{1.f, 1.f, 1.f, 0.8f});
}

void SnailFossil(Ink& k) {
    const ColorF stone = ColorF::Hex(0xB8AD99);
    k.shadow(k.ellipse(0.5f, 0.52f, 0.36f, 0.32f));
    k.part(k.ellipse(0.5f, 0.52f, 0.36f, 0.32f), stone, 0.2f);
    // Ends 0.25 from the centre, below the stone's shorter half-axis of 0.32, so the groove stays
    // on the stone.
    k.spiral(0.5f, 0.52f, 0.03f, 0.25f, 2.6f, 0.04f, stone.Darken(0.45f));
}

void Bell(Ink& k) {
    // The clapper is painted before the bell so that only its lower part shows beneath the rim at
    // 0.74.
    k.part(k.circle(0.5f, 0.78f, 0.07f), kGold.Darken(0.2f));
    k.part(k.poly({{0.5f, 0.14f},
                   {0.66f, 0.24f},
                   {0.7f, 0.56f},
                   {0.84f, 0.74f},
                   {0.16f, 0.74f},
                   {0.3f, 0.56f},
                   {0.34f, 0.24f}}),
           kGold);
    k.part(k.circle(0.5f, 0.14f, 0.05f), kGold);
    k.shine(0.42f, 0.34f, 0.07f);
}

void Toothbrush(Ink& k) {
    k.outlinedLine(0.16f, 0.84f, 0.62f, 0.38f, 0.08f, kBlue);
    k.part(k.rect(0.56f, 0.24f, 0.2f, 0.18f, 0.04f), kWhite, 0.2f);
    // Bristles reach down to 0.26, just inside the head that starts at 0.24, so they look rooted
    // in it.
    for (float x : {0.6f, 0.66f, 0.72f}) k.line(x, 0.14f, x, 0.26f, 0.03f, kCyan);
}

void Feather(Ink& k) {
    const ColorF c = ColorF::Hex(0x7FB3E8);
    k.part(k.ellipse(0.5f, 0.46f, 0.14f, 0.36f, 0.5f), c);
    k.line(0.28f, 0.86f, 0.62f, 0.2f, 0.025f, kWhite);
    for (int i = 0; i < 5; ++i) {
        // Places five barbs at a slope parallel to the quill. Subtracting 0.66 * 0.2 lifts them so
        // the first starts at y = 0.2, left of the quill; being 0.1 long, each crosses it. The
        // first starts at (0.552, 0.2), the last near (0.362, 0.57).
        const float t = 0.2f + static_cast<float>(i) * 0.14f;
        k.line(0.62f - t * 0.34f, 0.2f + t * 0.66f - 0.66f * 0.2f, 0.62f - t * 0.34f + 0.1f,
               0.2f + t * 0.66f - 0.66f * 0.2f + 0.02f, 0.015f, c.Darken(0.3f));
    }
}

void FourLeafSeaweed(Ink& k) {
    k.outlinedLine(0.5f, 0.52f, 0.56f, 0.88f, 0.04f, kGreen.Darken(0.2f));
    for (int i = 0; i < 4; ++i) {
        // Starts at 45 degrees so the leaves sit on the diagonals, about 0.113 from the middle in
        // both x and y. The hearts are moved but not turned.
        const float a = kPi / 4.f + static_cast<float>(i) * kPi / 2.f;
        const Vector2 c = k.v(0.5f + std::cos(a) * 0.16f, 0.44f + std::sin(a) * 0.16f);
        // Builds the outline by hand in the same way as part, but leaves shadow and rim at the
        // defaults of FillShaded. Each leaf is finished before the next, so later ones overlap
        // earlier ones.
        k.p.Fill(Shape::Heart(c, k.u(0.26f)).Inflated(k.edge()), kGreen.Darken(0.55f));
        k.p.FillShaded(Shape::Heart(c, k.u(0.26f)), kGreen, {.highlight = 0.4f});
    }
    k.shine(0.36f, 0.28f, 0.06f);
}

// A transparent square painted through an Ink.
template <class Draw>
engine::PixelBuffer Square(int size, Draw&& draw) {
    // Buffer, Painter and Ink are locals that refer to one another, so a draw callback must use
    // the Ink during the call and not keep it.
    engine::PixelBuffer buf(size, size);
    Painter p(buf);
    // The side length becomes Ink's scale; this is where fractions get their meaning in pixels.
    Ink ink{p, static_cast<float>(size)};
    draw(ink);
    return buf;
}

// The dark glassy tile a chest slot sits on.
void SlotTile(Ink& k, float alpha) { k.fill(k.rect(0.06f, 0.06f, 0.88f, 0.88f, 0.18f), ColorF::Hex(0x1B3552, alpha)); }

using TreasurePainter = void (*)(Ink&);
// The position in this table is the treasure's id: 0 is Console, 8 is LuckyCoin. Reordering gives
// existing ids a different picture, so add new ones at the end and raise kTreasureCount to match.
// Too many entries will not compile, but too few leave null pointers at the end, which
// PaintTreasure would call.
constexpr std::array<TreasurePainter, kTreasureCount> kPainters{
    Console,       Comb,         Crayons,       OldKey,          Dreidel,       Pizza,         Duck,        AlarmClock,
    LuckyCoin,     Sock,         BentSpoon,     SqueakyBone,     PirateMap,     GalaxyMarble,  TinyChest,   Sunglasses,
    BottleMessage, HummingShell, ThreeWheelCar, MysteryButton,   PearlNecklace, FishTooth,     PuzzlePiece, Crown,
    Teacup,        Battery,      TinyFork,      SnowGlobe,       Compass,       YoYo,          GoldTooth,   Hairpin,
    WindUpFish,    StarCutter,   FloppyDisk,    FirstDrawing,    Harmonica,     Knight,        Magnifier,   Doubloon,
    BottleCap,     Anchor,       WateringCan,   Whistle,         LightBulb,     ShellBracelet, Dice,        Candle,
    ToyRobot,      PiggyBank,    PaperBoat,     Trophy,          BubblePen,     GlowCrystal,   DivingMask,  SnailFossil,
    Bell,          Toothbrush,   Feather,       FourLeafSeaweed,
};

} // namespace

// An id outside the table yields an unpainted buffer of the requested size, so the caller still
// gets a picture it can lay out.
engine::PixelBuffer PaintTreasure(int id, int size) {
    // Must run before the cast below, which would turn a negative id into a huge index.
    if (id < 0 || id >= kTreasureCount) return engine::PixelBuffer(size, size);
    return Square(size, kPainters[static_cast<std::size_t>(id)]);
}

engine::PixelBuffer PaintChest(int size) {
    return Square(size, [](Ink& k) {
        k.shadow(k.rect(0.12f, 0.3f, 0.76f, 0.56f, 0.06f));
        k.part(k.rect(0.12f, 0.46f, 0.76f, 0.4f, 0.04f), kWood);
        k.part(k.rect(0.1f, 0.26f, 0.8f, 0.24f, 0.1f), kWood.Lighten(0.12f));
        // The straps run from 0.27 to 0.85 across lid and body, so both must already be painted.
        // They mirror each other about the centre: 0.2 to 0.28 and 0.72 to 0.80.
        for (float x : {0.2f, 0.72f}) k.fill(k.rect(x, 0.27f, 0.08f, 0.58f, 0.01f), kGold);
        k.fill(k.rect(0.12f, 0.46f, 0.76f, 0.05f, 0.f), kGold.Darken(0.1f));
        // The lock plate covers the seam band, and the keyhole is centred on it at x = 0.5.
        k.part(k.rect(0.42f, 0.42f, 0.16f, 0.18f, 0.03f), kGold);
        k.fill(k.rect(0.485f, 0.49f, 0.03f, 0.07f, 0.01f), kInk);
        k.shine(0.3f, 0.32f, 0.06f);
    });
}

engine::PixelBuffer PaintLockedSlot(int size) {
    return Square(size, [](Ink& k) {
        SlotTile(k, 0.75f);
        k.p.Stroke(k.rect(0.06f, 0.06f, 0.88f, 0.88f, 0.18f), k.u(0.03f), ColorF::Hex(0x8FB8D8, 0.8f));
        // The shackle is a full rounded ring reaching down to 0.56; the padlock body, drawn after
        // it from 0.42, hides the lower part.
        k.p.Stroke(k.rect(0.36f, 0.22f, 0.28f, 0.34f, 0.14f), k.u(0.1f), kSilver.Darken(0.55f));
        k.p.Stroke(k.rect(0.36f, 0.22f, 0.28f, 0.34f, 0.14f), k.u(0.06f), kSilver);
        k.part(k.rect(0.28f, 0.42f, 0.44f, 0.36f, 0.06f), kGold);
        // Circle and slit overlap between 0.58 and 0.61, so they merge into one keyhole.
        k.fill(k.circle(0.5f, 0.56f, 0.05f), kInk);
        k.fill(k.rect(0.48f, 0.58f, 0.04f, 0.1f, 0.01f), kInk);
    });
}

engine::PixelBuffer PaintEmptySlot(int size) {
    return Square(size, [](Ink& k) {
        // A fainter tile than the locked slot's 0.75, so the two states differ even before the
        // symbol is read.
        SlotTile(k, 0.55f);
        k.p.Stroke(k.rect(0.08f, 0.08f, 0.84f, 0.84f, 0.16f), k.u(0.025f), ColorF::Hex(0xFFFFFF, 0.55f));
        // A ghost of a chest in translucent white. Box and lid overlap from 0.40 to 0.44, and that
        // strip comes out brighter, which marks the seam.
        k.fill(k.rect(0.3f, 0.4f, 0.4f, 0.28f, 0.04f), ColorF::Hex(0xFFFFFF, 0.18f));
        k.fill(k.rect(0.28f, 0.32f, 0.44f, 0.12f, 0.05f), ColorF::Hex(0xFFFFFF, 0.24f));
    });
}

engine::PixelBuffer PaintMapSticker(int size) {
    return Square(size, [](Ink& k) {
        const Shape map = k.poly({{0.14f, 0.24f},
                                  {0.38f, 0.16f},
                                  {0.62f, 0.24f},
                                  {0.86f, 0.16f},
                                  {0.86f, 0.76f},
                                  {0.62f, 0.84f},
                                  {0.38f, 0.76f},
                                  {0.14f, 0.84f}});
        k.shadow(map);
        k.part(map, kPaper, 0.2f);
        // The fold lines stand at x = 0.38 and 0.62, where the zigzag outline has its corners;
        // shift both together.
        k.line(0.38f, 0.18f, 0.38f, 0.76f, 0.015f, kBrown.WithAlpha(0.5f));
        k.line(0.62f, 0.24f, 0.62f, 0.82f, 0.015f, kBrown.WithAlpha(0.5f));
        k.p.DrawPolyline({k.v(0.22f, 0.7f), k.v(0.34f, 0.52f), k.v(0.5f, 0.6f), k.v(0.62f, 0.42f)}, k.u(0.03f), kBrown);
        k.line(0.64f, 0.32f, 0.76f, 0.44f, 0.045f, kRed);
        k.line(0.76f, 0.32f, 0.64f, 0.44f, 0.045f, kRed);
    });
}

// Works in pixels, and width and height may differ. Both must be above zero, because the stone
// positions are remainders of a division by them.
engine::PixelBuffer PaintCoveWall(int width, int height) {
    engine::PixelBuffer buf(width, height);
    Painter p(buf);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    p.FillAll(Brush::Linear({0.f, 0.f}, ColorF::Hex(0x1E3B57), {0.f, h}, ColorF::Hex(0x0F2033)));
    // Rounded stones in the wall, and a warm glow from the treasure.
    for (int i = 0; i < 40; ++i) {
        // Multiples of fixed steps, wrapped by the picture's size, scatter the stones without a
        // random generator, so the same size gives the same wall. With a width of 800, i = 6 gives
        // 825 and wraps to x = 25.
        const float x = std::fmod(static_cast<float>(i) * 137.5f, w);
        const float y = std::fmod(static_cast<float>(i) * 251.3f, h);
        // Radii run from 26 to just under 56 pixels whatever the picture's size, so a larger wall
        // gets relatively smaller stones. For i = 3, 41.1 wraps to 11.1 and the radius is 37.1.
        const float r = 26.f + std::fmod(static_cast<float>(i) * 13.7f, 30.f);
        p.FillEllipse({x, y}, r, r * 0.7f, 0.f, ColorF::Hex(0x2B4C6B, 0.55f));
    }
    // The gradient keeps the same gold at both ends and changes just the opacity, from 0.18 to 0,
    // so the light fades without shifting in hue.
    p.FillEllipse(
        {w * 0.5f, h * 0.45f}, w * 0.6f, h * 0.4f, 0.f,
        Brush::Radial({w * 0.5f, h * 0.45f}, w * 0.6f, ColorF::Hex(0xF2C14E, 0.18f), ColorF::Hex(0xF2C14E, 0.f)));
    // The sandy floor fills the bottom tenth and comes last to cover stones that fall there.
    p.FillRoundedRect(0.f, h * 0.9f, w, h * 0.1f, 0.f, ColorF::Hex(0xD9B98A));
    return buf;
}

engine::PixelBuffer PaintShelf(int width, int height) {
    engine::PixelBuffer buf(width, height);
    Painter p(buf);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    p.FillRoundedRect(0.f, 0.f, w, h, h * 0.3f, kWood.Darken(0.4f));
    // The lighter board is inset by one pixel and covers only the upper part, so the dark base
    // shows as a thin edge and as the shaded front below. At a height of 20 it spans y = 1 to 12.
    p.FillRoundedRect(1.f, 1.f, w - 2.f, h * 0.55f, h * 0.25f, kWood);
    return buf;
}

} // namespace content::art
