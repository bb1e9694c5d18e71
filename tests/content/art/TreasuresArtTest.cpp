// The 60 treasure pictures: each one is painted, fills a fair part of its square, and differs
// from every other one at the size of a log book cell.
#include "content/art/Treasures.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace content::art {
namespace {

constexpr int kCell = 40;

double Coverage(const engine::PixelBuffer& b) {
    int solid = 0;
    for (const auto& p : b.pixels) solid += p.a > 128;
    return static_cast<double>(solid) / static_cast<double>(b.pixels.size());
}

// Mean difference of premultiplied colour, 0 .. 255.
double Difference(const engine::PixelBuffer& a, const engine::PixelBuffer& b) {
    double sum = 0.0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const auto& p = a.pixels[i];
        const auto& q = b.pixels[i];
        const double pa = p.a / 255.0, qa = q.a / 255.0;
        sum += std::abs(p.r * pa - q.r * qa) + std::abs(p.g * pa - q.g * qa) + std::abs(p.b * pa - q.b * qa) +
               std::abs(p.a - q.a);
    }
    return sum / (4.0 * static_cast<double>(a.pixels.size()));
}

TEST(TreasureArt, EveryTreasureIsPaintedAndStandsOutFromTheOthersAtCellSize) {
    std::vector<engine::PixelBuffer> pictures;
    for (int id = 0; id < kTreasureCount; ++id) {
        pictures.push_back(PaintTreasure(id, kCell));
        const double c = Coverage(pictures.back());
        EXPECT_GT(c, 0.08) << "item " << id;
        EXPECT_LT(c, 0.85) << "item " << id;
    }
    for (int i = 0; i < kTreasureCount; ++i)
        for (int j = i + 1; j < kTreasureCount; ++j)
            EXPECT_GT(Difference(pictures[static_cast<std::size_t>(i)], pictures[static_cast<std::size_t>(j)]), 8.0)
                << "items " << i << " and " << j;
}

TEST(TreasureArt, IdsOutsideTheCatalogueGiveAnEmptyPicture) {
    for (int id : {-1, 60, 1000}) EXPECT_EQ(Coverage(PaintTreasure(id, kCell)), 0.0) << id;
}

} // namespace
} // namespace content::art
