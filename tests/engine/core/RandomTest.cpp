/*
 * Checks the ranges of the random draws and that a seed fixes the sequence. The generator's state
 * is shared by the process, so the tests seed it first to make their draws repeatable. Bounds are
 * tested over many draws, and repeatability by drawing the same mixed sequence twice.
 */
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

using engine::Random;

TEST(Random, IntRangeExcludesTheTopAndCoversTheRest) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    // The values -3 to 3 make seven; the top argument, 4, is excluded.
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed int range returns its first argument.
    EXPECT_EQ(Random::Range(5, 2), 5);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::Range(0, 1), 0);
    // The width of this range is 2^32 - 1, which does not fit a signed int, so the draw must not
    // compute it as one.
    int wide = Random::Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(Random, FloatRangeStaysBetweenItsEndsEitherWayRound) {
    Random::InitState(11);
    for (int i = 0; i < 2000; ++i) {
        float v = Random::Range(2.f, 3.f);
        ASSERT_GE(v, 2.f);
        // Unlike the int form, the float form may return its upper end.
        ASSERT_LE(v, 3.f);
        float w = Random::Range(3.f, -1.f);
        ASSERT_GE(w, -1.f);
        ASSERT_LE(w, 3.f);
        float u = Random::value();
        ASSERT_GE(u, 0.f);
        ASSERT_LE(u, 1.f);
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.f);
    }
    EXPECT_EQ(Random::Range(1.25f, 1.25f), 1.25f);
}

TEST(Random, SameSeedSameDraws) {
    // Mixes float and int draws, so both overloads must follow the seed. The order inside one sum
    // does not matter to a build that repeats it.
    auto draw = [] {
        std::vector<float> v;
        for (int i = 0; i < 20; ++i)
            v.push_back(Random::Range(0.f, 100.f) + static_cast<float>(Random::Range(0, 1000)));
        return v;
    };
    Random::InitState(42);
    auto first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    Random::InitState(43);
    EXPECT_NE(draw(), first);
    // A process reset returns to the fixed default seed.
    engine::ResetProcess();
    auto afterReset = draw();
    Random::InitState(Random::DefaultSeed);
    EXPECT_EQ(draw(), afterReset);
}
