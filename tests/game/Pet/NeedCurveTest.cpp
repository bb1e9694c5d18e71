#include "game/Needs/NeedCurve.h"

#include <gtest/gtest.h>

namespace game {
namespace {

struct LevelCase {
    double seconds;
    float level;
};

TEST(NeedCurve, LevelFollowsGraceThenLinearFall) {
    const LevelCase cases[] = {
        {-50.0, 100.0f}, // a start date in the future
        {0.0, 100.0f},
        {299.0, 100.0f},
        {300.9, 100.0f}, // truncated to 300 s: still in grace
        {301.0, 100.0f - 1.0f / 3300.0f * 100.0f},
        {1000.0, 100.0f - 700.0f / 3300.0f * 100.0f},
        {1950.0, 50.0f},
        {3600.0, 0.0f},
        {3601.0, 0.0f},
        {1.0e12, 0.0f}, // the never-date, years ago
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(NeedCurve::LevelAt(c.seconds), c.level, 1e-4f) << c.seconds << " s";
    }
    EXPECT_NEAR(NeedCurve::LevelAt(301.0), 99.97f, 0.005f);
}

struct RefillCase {
    double seconds;
    int points;
    std::int64_t offset;
};

TEST(NeedCurve, RefillMovesStartDateByThirtyThreeSecondsAPoint) {
    const RefillCase cases[] = {
        {1000.0, 18, 0},                                    // deficit 700 - 594 = 106 <= 300: full again
        {3000.0, 18, 2406},                                 // deficit 2700 - 594 = 2106
        {0.0, -50, 1950},                                   // the party on full needs
        {299.0, -50, 1950}, {1.0e12, 18, 300 + 3300 - 594}, // long empty: deficit capped at 3300
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NeedCurve::RefillStartOffset(c.seconds, c.points), c.offset) << c.seconds << " s, " << c.points;
    }
    // Adding nothing keeps the date where it was once the deficit passes the grace length ...
    EXPECT_EQ(NeedCurve::RefillStartOffset(1000.0, 0), 1000);
    // ... but a deficit of 300 s or less snaps to a full need, not to a 300 s deficit.
    EXPECT_EQ(NeedCurve::RefillStartOffset(600.0, 0), 0);
    EXPECT_EQ(NeedCurve::RefillStartOffset(601.0, 0), 601);
    EXPECT_NEAR(NeedCurve::LevelAt(static_cast<double>(NeedCurve::RefillStartOffset(3000.0, 18))), 36.18f, 0.01f);
    EXPECT_NEAR(NeedCurve::LevelAt(static_cast<double>(NeedCurve::RefillStartOffset(0.0, -50))), 50.0f, 1e-4f);
}

TEST(NeedCurve, PercentagePlacesStartOnTheCurve) {
    EXPECT_DOUBLE_EQ(NeedCurve::PercentageStartOffset(100), 0.0);
    EXPECT_DOUBLE_EQ(NeedCurve::PercentageStartOffset(150), 0.0);
    EXPECT_DOUBLE_EQ(NeedCurve::PercentageStartOffset(10), 3270.0);
    EXPECT_DOUBLE_EQ(NeedCurve::PercentageStartOffset(0), 3600.0);
    EXPECT_NEAR(NeedCurve::LevelAt(NeedCurve::PercentageStartOffset(10)), 10.0f, 1e-4f);
    EXPECT_NEAR(NeedCurve::LevelAt(NeedCurve::PercentageStartOffset(10) + 330.0), 0.0f, 1e-4f);
}

} // namespace
} // namespace game
