#include "engine/ui/ImageFill.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// The visible share of a 100x50 rectangle for each method, origin, amount and direction.
TEST(ImageFillTest, VisibleAreaShares) {
    const Rect r{-50.f, -25.f, 100.f, 50.f};
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        bool clockwise;
        float share;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, OriginHorizontal::Left, 0.3f, true, 0.3f},
        {FillMethod::Horizontal, OriginHorizontal::Right, 0.3f, true, 0.3f},
        {FillMethod::Vertical, OriginVertical::Bottom, 0.75f, true, 0.75f},
        {FillMethod::Radial360, Origin360::Bottom, 0.25f, true, 0.25f},
        {FillMethod::Radial360, Origin360::Top, 0.5f, false, 0.5f},
        {FillMethod::Radial360, Origin360::Left, 1.f, true, 1.f},
        {FillMethod::Radial180, Origin180::Bottom, 0.5f, true, 0.5f},
        {FillMethod::Radial90, Origin90::BottomLeft, 1.f, false, 1.f},
        // Out of range amounts clamp.
        {FillMethod::Radial360, Origin360::Bottom, 1.7f, true, 1.f},
        {FillMethod::Horizontal, OriginHorizontal::Left, -0.2f, true, 0.f},
    };
    for (const auto& c : cases) {
        auto poly = ImageFill::VisiblePolygon(r, c.method, c.origin, c.amount, c.clockwise);
        EXPECT_NEAR(ImageFill::Area(poly) / 5000.f, c.share, 1e-4f)
            << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount;
    }
}

TEST(ImageFillTest, HorizontalFillsFromItsOrigin) {
    const Rect r{0.f, 0.f, 100.f, 10.f};
    auto left = ImageFill::VisiblePolygon(r, FillMethod::Horizontal, OriginHorizontal::Left, 0.4f, true);
    auto right = ImageFill::VisiblePolygon(r, FillMethod::Horizontal, OriginHorizontal::Right, 0.4f, true);
    float leftMax = 0.f, rightMin = 100.f;
    for (auto p : left) leftMax = std::max(leftMax, p.x);
    for (auto p : right) rightMin = std::min(rightMin, p.x);
    EXPECT_NEAR(leftMax, 40.f, 1e-4f);
    EXPECT_NEAR(rightMin, 60.f, 1e-4f);
}

// A quarter of a radial fill from the bottom covers the lower left quarter clockwise and the
// lower right quarter counter-clockwise (on a square the quarters are exact triangles' unions).
TEST(ImageFillTest, RadialDirectionPicksTheSide) {
    const Rect r{-10.f, -10.f, 20.f, 20.f};
    auto cw = ImageFill::VisiblePolygon(r, FillMethod::Radial360, Origin360::Bottom, 0.25f, true);
    auto ccw = ImageFill::VisiblePolygon(r, FillMethod::Radial360, Origin360::Bottom, 0.25f, false);
    auto meanX = [](const std::vector<Vector2>& p) {
        float s = 0.f;
        for (auto v : p) s += v.x;
        return s / static_cast<float>(p.size());
    };
    EXPECT_LT(meanX(cw), 0.f);
    EXPECT_GT(meanX(ccw), 0.f);
    // A third of a corner fill on a square sweeps 30 degrees: a triangle of tan(30)/2 of the area.
    auto wedge = ImageFill::VisiblePolygon(r, FillMethod::Radial90, Origin90::BottomLeft, 1.f / 3.f, false);
    EXPECT_NEAR(ImageFill::Area(wedge) / 400.f, std::tan(3.14159265f / 6.f) / 2.f, 1e-4f);
}

TEST(ImageFillTest, NothingShowsAtZeroOrOnAnEmptyRect) {
    EXPECT_TRUE(ImageFill::VisiblePolygon({0, 0, 10, 10}, FillMethod::Radial360, 0, 0.f, true).empty());
    EXPECT_TRUE(ImageFill::VisiblePolygon({0, 0, 0, 10}, FillMethod::Vertical, 0, 1.f, true).empty());
    EXPECT_TRUE(ImageFill::VisiblePolygon({0, 0, 10, 10}, FillMethod::Radial180, 0, std::nanf(""), true).empty());
}

} // namespace
