/*
 * Checks that a curve interpolates between time-sorted keys with cubic Hermite segments and holds
 * the end values outside them. An empty curve gives 0.
 */
#include "engine/core/AnimationCurve.h"

#include <gtest/gtest.h>
#include <limits>

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurve, LinearCurveAndClampedEnds) {
    AnimationCurve c = AnimationCurve::Linear(0.f, 10.f, 2.f, 20.f);
    // Halfway from time 0 to 2 gives 10 + 0.5 * 10 = 15; times before 0 or after 2 take the nearer
    // key's value.
    EXPECT_FLOAT_EQ(c.Evaluate(1.f), 15.f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 12.5f);
    EXPECT_FLOAT_EQ(c.Evaluate(-5.f), 10.f);
    EXPECT_FLOAT_EQ(c.Evaluate(9.f), 20.f);
    EXPECT_EQ(AnimationCurve().Evaluate(1.f), 0.f);
    EXPECT_FLOAT_EQ(AnimationCurve({Keyframe{1.f, 4.f}}).Evaluate(0.f), 4.f);
}

TEST(AnimationCurve, HermiteBetweenKeys) {
    AnimationCurve ease = AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f); // 3t^2 - 2t^3
    // Tangent 1 out of the first key, 0 into the second over a span of 2: at the midpoint
    // h00*0 + h10*2*1 + h01*1 + h11*2*0 = 0.125*2 + 0.5.
    AnimationCurve c({Keyframe{0.f, 0.f, 0.f, 1.f}, Keyframe{2.f, 1.f, 0.f, 0.f}});
    EXPECT_FLOAT_EQ(c.Evaluate(1.f), 0.75f);
    // An infinite outgoing tangent turns the segment into a step: the first value holds right up
    // to the next key.
    AnimationCurve step({Keyframe{0.f, 3.f, 0.f, std::numeric_limits<float>::infinity()}, Keyframe{1.f, 7.f}});
    EXPECT_EQ(step.Evaluate(0.99f), 3.f);
    EXPECT_EQ(AnimationCurve::Constant(0.f, 1.f, 2.f).Evaluate(0.3f), 2.f);
}

TEST(AnimationCurve, KeysStaySortedByTime) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(2.f, 20.f), 0);
    EXPECT_EQ(c.AddKey(0.f, 0.f), 0);
    EXPECT_EQ(c.AddKey(1.f, 5.f), 1);
    // A key at a time already taken is refused with -1 and the old value 5 stays; otherwise the
    // result is the new key's index.
    EXPECT_EQ(c.AddKey(1.f, 9.f), -1);
    ASSERT_EQ(c.length(), 3);
    EXPECT_EQ(c.keys()[2].time, 2.f);
    EXPECT_FLOAT_EQ(c.Evaluate(1.f), 5.f);
    AnimationCurve unsorted({Keyframe{1.f, 1.f}, Keyframe{0.f, 0.f}});
    EXPECT_EQ(unsorted.keys().front().time, 0.f);
}
