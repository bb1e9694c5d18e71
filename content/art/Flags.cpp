/*
 * Paints a small flag for a language number at whatever width and height is asked for.
 * PaintLanguageFlag builds a Flag, which holds the buffer with its painter, and a switch then
 * fills it using Rect, Bands and Star or direct painter calls. Later shapes cover earlier ones, so
 * backgrounds come first and emblems last. A thin translucent outline finishes every flag,
 * including the default one.
 */
#include "content/art/Flags.h"

#include "content/art/Painter.h"

#include <cmath>
#include <vector>

namespace content::art {
namespace {

using engine::Vector2;

// Keep buf declared before p: members are initialised in declaration order, and p is constructed
// on buf.
struct Flag {
    engine::PixelBuffer buf;
    Painter p;
    float w, h;
    Flag(int width, int height)
        : buf(width, height), p(buf), w(static_cast<float>(width)), h(static_cast<float>(height)) {}
    // Takes two opposite corners as fractions of the flag, not a corner and a size.
    void Rect(float x0, float y0, float x1, float y1, ColorF c) {
        p.FillRoundedRect(w * x0, h * y0, w * (x1 - x0), h * (y1 - y0), 0.f, c);
    }
    // Bands across (horizontal) or down (vertical), in proportions.
    void Bands(const std::vector<std::pair<float, ColorF>>& bands, bool horizontal) {
        // Shares are divided by their sum, so just their ratio matters: 1, 2, 1 puts the edges at
        // 0, 0.25, 0.75 and 1. The sum must not be zero; an empty list paints nothing.
        float total = 0.f;
        for (const auto& b : bands) total += b.first;
        float at = 0.f;
        for (const auto& [share, colour] : bands) {
            const float next = at + share / total;
            if (horizontal)
                Rect(0.f, at, 1.f, next, colour);
            else
                Rect(at, 0.f, next, 1.f, colour);
            at = next;
        }
    }
    // The position scales with width and height separately, but both radii use the height alone,
    // so the star isn't stretched on a wide flag.
    void Star(float x, float y, float r, ColorF c) { p.FillStar({w * x, h * y}, r * h, r * h * 0.42f, 5, c); }
};

const ColorF kRed = ColorF::Hex(0xD62E3A), kWhite = ColorF::Hex(0xFFFFFF), kBlue = ColorF::Hex(0x1F3F8F),
             kYellow = ColorF::Hex(0xF7C942), kGreen = ColorF::Hex(0x1F8A4C), kBlack = ColorF::Hex(0x222222);

} // namespace

engine::PixelBuffer PaintLanguageFlag(int language, int width, int height) {
    Flag f(width, height);
    switch (language) {
    case 10: { // English
        f.Rect(0.f, 0.f, 1.f, 1.f, kBlue);
        // The order matters here: wide white diagonals, narrower red ones on top, then the upright
        // cross over both, again white before red. Both white bars precede both red ones, or the
        // second white bar would cut through the first red.
        f.p.DrawLine({0.f, 0.f}, {f.w, f.h}, f.h * 0.2f, kWhite);
        f.p.DrawLine({f.w, 0.f}, {0.f, f.h}, f.h * 0.2f, kWhite);
        f.p.DrawLine({0.f, 0.f}, {f.w, f.h}, f.h * 0.07f, kRed);
        f.p.DrawLine({f.w, 0.f}, {0.f, f.h}, f.h * 0.07f, kRed);
        f.Rect(0.42f, 0.f, 0.58f, 1.f, kWhite);
        f.Rect(0.f, 0.36f, 1.f, 0.64f, kWhite);
        f.Rect(0.45f, 0.f, 0.55f, 1.f, kRed);
        f.Rect(0.f, 0.41f, 1.f, 0.59f, kRed);
        break;
    }
    case 34: f.Bands({{1.f, kRed}, {2.f, kYellow}, {1.f, kRed}}, true); break;  // Spanish
    case 14: f.Bands({{1.f, kBlue}, {1.f, kWhite}, {1.f, kRed}}, false); break; // French
    case 28:                                                                    // Portuguese
        f.Bands({{2.f, kGreen}, {3.f, kRed}}, false);
        // The disc sits on the seam between the bands, since 2 / (2 + 3) = 0.4 of the width.
        f.p.FillCircle({f.w * 0.4f, f.h * 0.5f}, f.h * 0.2f, kYellow);
        break;
    case 30: f.Bands({{1.f, kWhite}, {1.f, kBlue}, {1.f, kRed}}, true); break; // Russian
    case 40:                                                                   // Simplified Chinese
        f.Rect(0.f, 0.f, 1.f, 1.f, kRed);
        f.Star(0.2f, 0.3f, 0.2f, kYellow);
        // The small stars step down by 0.12 and alternate between x = 0.38 and 0.43.
        for (int i = 0; i < 4; ++i)
            f.Star(0.38f + 0.05f * static_cast<float>(i % 2), 0.14f + 0.12f * static_cast<float>(i), 0.06f, kYellow);
        break;
    case 41: // Traditional Chinese
        f.Rect(0.f, 0.f, 1.f, 1.f, kRed);
        for (int i = 0; i < 5; ++i) {
            // Subtracting a quarter turn makes the first petal point straight up; the others
            // follow at fifths of a circle.
            const float a = 6.2831853f * static_cast<float>(i) / 5.f - 1.5708f;
            f.p.FillEllipse({f.w * 0.5f + std::cos(a) * f.h * 0.16f, f.h * 0.5f + std::sin(a) * f.h * 0.16f},
                            f.h * 0.14f, f.h * 0.08f, a, kWhite);
        }
        f.p.FillCircle({f.w * 0.5f, f.h * 0.5f}, f.h * 0.05f, kRed);
        break;
    case 22: // Japanese
        f.Rect(0.f, 0.f, 1.f, 1.f, kWhite);
        f.p.FillCircle({f.w * 0.5f, f.h * 0.5f}, f.h * 0.3f, kRed);
        break;
    case 15: f.Bands({{1.f, kBlack}, {1.f, kRed}, {1.f, kYellow}}, true); break; // German
    case 21: f.Bands({{1.f, kGreen}, {1.f, kWhite}, {1.f, kRed}}, false); break; // Italian
    case 23: {                                                                   // Korean
        f.Rect(0.f, 0.f, 1.f, 1.f, kWhite);
        const Vector2 c{f.w * 0.5f, f.h * 0.5f};
        const float r = f.h * 0.25f;
        f.p.FillCircle(c, r, kRed);
        std::vector<Vector2> lower;
        // With y growing downward, angles from 0 to pi trace the lower half of the disc, so this
        // polygon turns that half blue.
        for (int i = 0; i <= 24; ++i) {
            const float a = 3.14159265f * static_cast<float>(i) / 24.f;
            lower.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
        }
        f.p.FillPolygon(lower, kBlue);
        // Two discs of half the radius, centred on the dividing line, bend it into an S: red dips
        // into the blue on the left and blue rises into the red on the right. They must follow
        // both halves.
        f.p.FillCircle({c.x - r * 0.5f, c.y}, r * 0.5f, kRed);
        f.p.FillCircle({c.x + r * 0.5f, c.y}, r * 0.5f, kBlue);
        // The parity of i picks left or right and i < 2 picks top or bottom, so the three bars
        // land in each corner once.
        for (int i = 0; i < 4; ++i) {
            const float x = i % 2 == 0 ? 0.14f : 0.86f, y = i < 2 ? 0.2f : 0.8f;
            for (int b = 0; b < 3; ++b)
                f.p.DrawLine({f.w * (x - 0.06f), f.h * (y - 0.08f + 0.08f * static_cast<float>(b))},
                             {f.w * (x + 0.06f), f.h * (y - 0.08f + 0.08f * static_cast<float>(b))}, f.h * 0.04f,
                             kBlack);
        }
        break;
    }
    case 36: f.Bands({{1.f, kRed}, {1.f, kWhite}, {2.f, kBlue}, {1.f, kWhite}, {1.f, kRed}}, true); break; // Thai
    case 5: {                                                                                              // Malay
        std::vector<std::pair<float, ColorF>> stripes;
        for (int i = 0; i < 8; ++i) stripes.push_back({1.f, i % 2 == 0 ? kRed : kWhite});
        f.Bands(stripes, true);
        f.Rect(0.f, 0.f, 0.5f, 0.5f, kBlue);
        f.p.FillCircle({f.w * 0.2f, f.h * 0.25f}, f.h * 0.16f, kYellow);
        // A slightly smaller blue disc, shifted right, covers most of the yellow one and leaves a
        // crescent. At 60 by 40 the centres are at x = 12 and 14.4, with radii 6.4 and 5.6.
        f.p.FillCircle({f.w * 0.24f, f.h * 0.25f}, f.h * 0.14f, kBlue);
        f.Star(0.37f, 0.25f, 0.12f, kYellow);
        break;
    }
    default: f.Rect(0.f, 0.f, 1.f, 1.f, kWhite); break;
    }
    // The half-pixel inset keeps the outline's path just inside the buffer's edges.
    f.p.StrokeRoundedRect(0.5f, 0.5f, f.w - 1.f, f.h - 1.f, 0.f, 1.5f, ColorF::Hex(0x000000, 0.25f));
    return f.buf;
}

} // namespace content::art
