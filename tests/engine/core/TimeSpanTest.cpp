/*
 * Checks TimeSpan arithmetic, its conversion from floating-point units, and its text form in both
 * directions. A span is a signed count of ticks, with 10,000,000 to the second. The tests compare
 * components, totals and tick counts, then format and parse the same table of spans. Refused texts
 * are parsed into a span that already holds a value, to show that it is kept.
 */
#include "engine/core/TimeSpan.h"

#include <cmath>
#include <gtest/gtest.h>

using engine::TimeSpan;

TEST(TimeSpan, ComponentsAndTotals) {
    TimeSpan t(1, 2, 3, 4, 567);
    EXPECT_EQ(t.Days(), 1);
    EXPECT_EQ(t.Hours(), 2);
    EXPECT_EQ(t.Minutes(), 3);
    EXPECT_EQ(t.Seconds(), 4);
    EXPECT_EQ(t.Milliseconds(), 567);
    // Totals express the whole span in one unit: 1 day and 2 hours make the 26, and 4.567 s is
    // added as a fraction of an hour.
    EXPECT_DOUBLE_EQ(t.TotalHours(), 26 + 3 / 60.0 + 4.567 / 3600.0);
    TimeSpan n = -t;
    // Each component carries the sign of the span, so the parts still add up to it.
    EXPECT_EQ(n.Days(), -1);
    EXPECT_EQ(n.Hours(), -2);
    EXPECT_EQ(n.Milliseconds(), -567);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
    EXPECT_EQ(TimeSpan(0, 0, 10) - TimeSpan(0, 0, 15), TimeSpan::FromSeconds(-5));
    // The two differ by 0.0000001 s, which is a single tick.
    EXPECT_LT(TimeSpan::FromSeconds(1), TimeSpan::FromSeconds(1.0000001));
}

TEST(TimeSpan, DoubleFactoriesRoundToTheNearestTick) {
    EXPECT_EQ(TimeSpan::FromSeconds(0.00000005).Ticks(), 1); // half a tick rounds away from zero
    EXPECT_EQ(TimeSpan::FromSeconds(0.00000004).Ticks(), 0);
    // 1.23456 ms is 12345.6 ticks, which rounds to 12346.
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.23456).Ticks(), 12346);
    EXPECT_EQ(TimeSpan::FromSeconds(-1.5).Ticks(), -15000000);
    EXPECT_EQ(TimeSpan::FromDays(1).Ticks(), TimeSpan::TicksPerDay);
    // Results beyond the tick range stop at the nearest limit instead of overflowing, and NaN
    // becomes zero.
    EXPECT_EQ(TimeSpan::FromHours(1e300), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromHours(-1e300), TimeSpan::MinValue());
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero());
}

TEST(TimeSpan, TextFormRoundTrips) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // Days appear only when they are not zero, and a fraction is written with seven digits or left
    // out. One minus sign covers the whole text. The last row lies one tick further from zero than
    // the largest span, so a parser cannot build it as a positive value and then negate it.
    const Case cases[] = {
        {TimeSpan::Zero(), "00:00:00"},
        {TimeSpan(1, 2, 3), "01:02:03"},
        {TimeSpan(-1, -2, -3), "-01:02:03"},
        {TimeSpan(3, 4, 5, 6, 0), "3.04:05:06"},
        {-TimeSpan(3, 4, 5, 6, 0), "-3.04:05:06"},
        {TimeSpan(1, 0, 0) + TimeSpan(1234567), "01:00:00.1234567"},
        {TimeSpan(1), "00:00:00.0000001"},
        {-TimeSpan::FromMilliseconds(500), "-00:00:00.5000000"},
        {TimeSpan(10675199, 2, 48, 5, 477) + TimeSpan(5807), "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.span.ToString(), c.text);
        TimeSpan back;
        ASSERT_TRUE(TimeSpan::TryParse(c.text, back)) << c.text;
        EXPECT_EQ(back, c.span) << c.text;
    }
}

TEST(TimeSpan, ParseAcceptsShortFormsAndRefusesBadOnes) {
    struct Good {
        const char* text;
        TimeSpan expected;
    };
    // A lone number means days, two parts mean hours and minutes, and a number before a dot and an
    // hour means days. Fraction digits count by place, so .05 is 50 ms.
    const Good good[] = {
        {"5", TimeSpan(5, 0, 0, 0, 0)},
        {" -2 ", TimeSpan(-2, 0, 0, 0, 0)},
        {"1:30", TimeSpan(1, 30, 0)},
        {"1.2:03", TimeSpan(1, 2, 3, 0, 0)},
        {"00:00:01.5", TimeSpan::FromSeconds(1.5)},
        {"00:00:01.05", TimeSpan::FromMilliseconds(1050)},
    };
    for (const Good& g : good) {
        TimeSpan t;
        ASSERT_TRUE(TimeSpan::TryParse(g.text, t)) << g.text;
        EXPECT_EQ(t, g.expected) << g.text;
    }
    // Refused are hours above 23, minutes or seconds above 59, an eighth fraction digit, empty or
    // surplus parts, trailing text, and a day count beyond the range of about 10.7 million.
    const char* bad[] = {"",    "abc",     "24:00:00",          "00:60:00",  "00:00:60",
                         "1:",  "1:2:3:4", "00:00:00.12345678", "00:00:00.", "--1",
                         "1.5", "1:00 x",  "99999999.00:00:00"};
    for (const char* text : bad) {
        // Seven ticks is a value that none of these texts would give, so a change to the output
        // would be seen.
        TimeSpan t(7);
        EXPECT_FALSE(TimeSpan::TryParse(text, t)) << text;
        EXPECT_EQ(t, TimeSpan(7)) << text;
    }
}
