/*
 * Triangulates sample outlines and compares the summed triangle area with the outline's own area,
 * which works for either winding and for shapes that are not convex. Outlines without area must
 * give an empty index list.
 */
#include "engine/backend/sdl/SdlGeometry.h"

#include <cmath>
#include <gtest/gtest.h>

namespace engine {
namespace {

double Area(const std::vector<Vector2>& p) {
    double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& u = p[i];
        const auto& v = p[(i + 1) % p.size()];
        a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
    }
    return std::abs(a) / 2;
}

// Every triangle counts as positive, so overlapping or spilling triangles raise the sum instead of
// cancelling out.
double TriangleArea(const std::vector<Vector2>& p, const std::vector<int>& t) {
    double sum = 0;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) sum += Area({p[t[i]], p[t[i + 1]], p[t[i + 2]]});
    return sum;
}

struct PolygonCase {
    const char* name;
    std::vector<Vector2> polygon;
};

TEST(SdlGeometry, TrianglesCoverThePolygonExactly) {
    const PolygonCase cases[] = {
        {"square ccw", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"square cw", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}},
        // Three quarters of a radial fill: centre, then round the rectangle; not convex.
        {"radial three quarters", {{5, 5}, {5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 5}}},
        {"with a straight corner", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"arrow", {{0, 0}, {10, 5}, {0, 10}, {3, 5}}},
    };
    // The arrow's area is 35. A plain fan from its first corner would give 50 + 15 = 65, so the
    // notch at (3, 5) has to be respected.
    for (const auto& c : cases) {
        const auto t = SdlGeometry::Triangulate(c.polygon);
        ASSERT_EQ(t.size() % 3, 0u) << c.name;
        EXPECT_NEAR(TriangleArea(c.polygon, t), Area(c.polygon), 1e-6) << c.name;
    }
}

TEST(SdlGeometry, DegenerateShapesGiveNoTriangles) {
    EXPECT_TRUE(SdlGeometry::Triangulate({{0, 0}, {1, 1}}).empty());
    EXPECT_TRUE(SdlGeometry::Triangulate({{0, 0}, {1, 1}, {2, 2}}).empty());
    EXPECT_TRUE(SdlGeometry::Triangulate({}).empty());
}

} // namespace
} // namespace engine
