// The crustaceans' and the end-game tank's pictures: each is painted, the variants tell apart,
// and the overlays (murk, backlight) let the tank show through.
#include "content/art/TankArt.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace content::art {
namespace {

// Share of pixels, 0 to 1, whose alpha is strictly above the limit. An empty buffer gives 0 / 0, a
// NaN, which fails greater-than and less-than checks alike.
double Coverage(const engine::PixelBuffer& b, int alphaAbove = 128) {
    int solid = 0;
    for (const auto& p : b.pixels) solid += p.a > alphaAbove;
    return static_cast<double>(solid) / static_cast<double>(b.pixels.size());
}

// Mean difference per channel, alpha included, 0 to 255. The loop runs over a, so b needs at least
// as many pixels. Two pictures that differ by 16 in one channel everywhere score 16 / 4 = 4, which
// is not yet above the limit of 4.0 used below.
double Difference(const engine::PixelBuffer& a, const engine::PixelBuffer& b) {
    double sum = 0.0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        sum += std::abs(a.pixels[i].r - b.pixels[i].r) + std::abs(a.pixels[i].g - b.pixels[i].g) +
               std::abs(a.pixels[i].b - b.pixels[i].b) + std::abs(a.pixels[i].a - b.pixels[i].a);
    return sum / (4.0 * static_cast<double>(a.pixels.size()));
}

TEST(TankArt, EveryPieceIsPaintedAndTheVariantsTellApart) {
    struct Piece {
        const char* name;
        std::function<engine::PixelBuffer()> paint;
        double minCoverage;
    };
    const Piece pieces[] = {
        {"crustacean", [] { return PaintCrustacean(64, 0); }, 0.15},
        {"glass", [] { return PaintEndGameGlass(200, 224); }, 0.8},
        {"algae", [] { return PaintAlgae(230, 100); }, 0.08},
        {"stone", [] { return PaintMouldedStone(96, 0); }, 0.25},
        {"tank icon", [] { return PaintTankIcon(64); }, 0.5},
    };
    for (const Piece& p : pieces) EXPECT_GT(Coverage(p.paint()), p.minCoverage) << p.name;
    // Starting b at a + 1 compares the pairs 0-1, 0-2 and 1-2 once each.
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) {
            EXPECT_GT(Difference(PaintCrustacean(48, a), PaintCrustacean(48, b)), 4.0) << a << " " << b;
            EXPECT_GT(Difference(PaintMouldedStone(48, a), PaintMouldedStone(48, b)), 4.0) << a << " " << b;
        }
}

TEST(TankArt, TheMurkAndTheBacklightLetTheTankShowThrough) {
    for (const auto& overlay : {PaintDirtyWater(120, 110), PaintBacklight(120, 110)}) {
        // Two limits bracket an overlay: over 30% of it must have alpha above 20, so that it can
        // be seen, and under 5% may exceed 230, where the tank would be hidden.
        EXPECT_GT(Coverage(overlay, 20), 0.3);
        EXPECT_LT(Coverage(overlay, 230), 0.05);
    }
}

} // namespace
} // namespace content::art
