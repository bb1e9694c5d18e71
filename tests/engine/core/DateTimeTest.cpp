/*
 * Checks a calendar type that stores a moment as a count of 100-nanosecond ticks from the start of
 * year 1, with a Kind that says whether it is UTC, local or unspecified. Equality looks at the
 * ticks and leaves the Kind out, so tests that care about the Kind check it separately. Now and
 * the local conversions read a replaceable clock and offset, which tests set to fixed values. The
 * shared kSample uses seven fraction digits, so a loss of precision in formatting or parsing shows
 * up.
 */
#include "engine/core/DateTime.h"
#include "engine/core/ProcessReset.h"

#include <gtest/gtest.h>
#include <stdexcept>

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

namespace {
// 2026-03-05 17:04:09.1234567
const DateTime kSample(639083270490000000 + 1234567);
} // namespace

TEST(DateTime, CalendarFieldsFromTicks) {
    EXPECT_EQ(DateTime(2026, 3, 5, 17, 4, 9).Ticks(), 639083270490000000);
    EXPECT_EQ(DateTime(2024, 2, 29).Ticks(), 638447616000000000);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // MaxValue is the last tick of year 9999: a second has ten million ticks, so the last is
    // number 9999999.
    EXPECT_EQ(DateTime::MaxValue().Ticks(), DateTime(9999, 12, 31, 23, 59, 59).Ticks() + 9999999);

    EXPECT_EQ(kSample.Year(), 2026);
    EXPECT_EQ(kSample.Month(), 3);
    EXPECT_EQ(kSample.Day(), 5);
    EXPECT_EQ(kSample.Hour(), 17);
    EXPECT_EQ(kSample.Minute(), 4);
    EXPECT_EQ(kSample.Second(), 9);
    // A millisecond is 10000 ticks, so 1234567 ticks past the second give 123 and a remainder.
    EXPECT_EQ(kSample.Millisecond(), 123);
    EXPECT_EQ(kSample.DayOfWeek(), engine::DayOfWeek::Thursday);
    EXPECT_EQ(kSample.DayOfYear(), 31 + 28 + 5);
    EXPECT_EQ(kSample.Date(), DateTime(2026, 3, 5));
    EXPECT_EQ(kSample.TimeOfDay(), TimeSpan(0, 17, 4, 9) + TimeSpan(1234567));
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime::MinValue().DayOfWeek(), engine::DayOfWeek::Monday);
    EXPECT_EQ(DateTime(9999, 12, 31).Year(), 9999);
}

TEST(DateTime, ConstructorRefusesFieldsOutsideTheCalendar) {
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 1, 1, 24, 0, 0), std::out_of_range);
    // 2000 divides by 400 and is a leap year; 1900 divides by 100 but not by 400 and is not.
    EXPECT_NO_THROW(DateTime(2000, 2, 29));
    EXPECT_FALSE(DateTime::TryCreate(1900, 2, 29));
    EXPECT_FALSE(DateTime::TryCreate(0, 1, 1));
}

TEST(DateTime, ArithmeticAndComparisonIgnoreKind) {
    DateTime a(2024, 1, 31, 12, 0, 0);
    // A day missing from the target month is pulled back to its last day: January 31 becomes
    // February 29 in 2024 and February 28 in 2025.
    EXPECT_EQ(a.AddMonths(1), DateTime(2024, 2, 29, 12, 0, 0));
    EXPECT_EQ(a.AddYears(1).AddMonths(1), DateTime(2025, 2, 28, 12, 0, 0));
    // Noon on January 31 plus 36 hours is midnight at the start of February 2.
    EXPECT_EQ(a.AddDays(1.5), DateTime(2024, 2, 2));
    // The step is half a tick, since a tick is 0.0000001 seconds, and counts as a whole one down.
    EXPECT_EQ(a.AddSeconds(-0.00000005).Ticks(), a.Ticks() - 1); // rounds to the nearest tick
    EXPECT_EQ(a.AddHours(-12), DateTime(2024, 1, 31));
    EXPECT_EQ((DateTime(2024, 3, 1) - DateTime(2024, 2, 28)).TotalDays(), 2.0);
    EXPECT_EQ(a + TimeSpan::FromMinutes(90), DateTime(2024, 1, 31, 13, 30, 0));
    EXPECT_EQ(DateTime(a.Ticks(), DateTimeKind::Utc), DateTime(a.Ticks(), DateTimeKind::Local));
    EXPECT_LT(a, a.AddTicks(1));
    // Beyond the calendar clamps instead of throwing.
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::MinValue().AddMonths(-1), DateTime::MinValue());
}

TEST(DateTime, ClockSourceDrivesNowAndLocalConversions) {
    // 22:30 UTC plus the offset of two hours is 00:30 on the next day, so a mix-up of UTC and
    // local shows in the date as well as in the hour.
    DateTime utc(2024, 6, 1, 22, 30, 0, DateTimeKind::Utc);
    DateTime::SetClockSource([&] { return utc.Ticks(); });
    DateTime::SetLocalOffsetSource([] { return TimeSpan(2, 0, 0); });
    EXPECT_EQ(DateTime::UtcNow(), utc);
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 6, 2, 0, 30, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 6, 2));
    EXPECT_EQ(DateTime::Now().ToUniversalTime(), utc);
    EXPECT_EQ(DateTime(2024, 6, 2).ToUniversalTime(), DateTime(2024, 6, 1, 22, 0, 0)); // unspecified = local
    // The first conversion marks the value as Local, so the second leaves it alone instead of
    // adding two more hours.
    EXPECT_EQ(utc.ToLocalTime().ToLocalTime(), DateTime(2024, 6, 2, 0, 30, 0));
    // Unix time counts from a UTC epoch, so the Local value is shifted back before its seconds are
    // taken.
    EXPECT_EQ(DateTime::Now().ToUnixTimeSeconds(), utc.ToUnixTimeSeconds());
}

TEST(DateTime, ProcessResetRestoresTheSystemClock) {
    // Tick 0 lies in year 1, so a year past 2020 shows that this source is gone.
    DateTime::SetClockSource([] { return std::int64_t{0}; });
    engine::ResetProcess();
    EXPECT_GT(DateTime::UtcNow().Year(), 2020);
}

TEST(DateTime, UnixTime) {
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1700000000), DateTime(2023, 11, 14, 22, 13, 20));
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1500), DateTime(1970, 1, 1, 0, 0, 1, 500));
    // Seconds are floored, not cut toward zero: 1.999 gives 1, but half a second before the epoch
    // gives -1, not 0.
    EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 1, 999, DateTimeKind::Utc).ToUnixTimeSeconds(), 1);
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixTimeSeconds(), -1);
    EXPECT_EQ(DateTime(2023, 11, 14, 22, 13, 20, DateTimeKind::Utc).ToUnixTimeSeconds(), 1700000000);
}

TEST(DateTime, FormatsThePatternsTheGameUses) {
    struct Case {
        const char* pattern;
        const char* text;
    };
    // hh counts to 12 and HH to 24. Quotes and backslashes mark literal text. A lone letter such
    // as d names a whole standard format, so a percent sign is needed to get just the day: %d
    // gives 5.
    const Case cases[] = {
        {"yyyy-MM-dd HH:mm:ss.fffffff", "2026-03-05 17:04:09.1234567"},
        {"yyyy-MM-ddTHH:mm:ss.fffffff", "2026-03-05T17:04:09.1234567"},
        {"dd/MM/yyyy hh:mm tt", "05/03/2026 05:04 PM"},
        {"yyyy/MM/dd HH:mm:ss", "2026/03/05 17:04:09"},
        {"yyyy-MM-dd HH:mm", "2026-03-05 17:04"},
        {"yyyy-MM-dd", "2026-03-05"},
        {"d/M/yy h:m:s", "5/3/26 5:4:9"},
        {"HH:mm:ss.fff", "17:04:09.123"},
        {"ss.FFFFFFF", "09.1234567"},
        {"'Day' dd \\a\\t HH\\h", "Day 05 at 17h"},
        {"ddd dddd MMM MMMM", "Thu Thursday Mar March"},
        {"%d", "5"},
        {"G", "2026-03-05 17:04:09.1234567"},
        {"d", "2026-03-05"},
        {"s", "2026-03-05T17:04:09"},
    };
    for (const Case& c : cases) EXPECT_EQ(kSample.ToString(c.pattern), c.text) << c.pattern;
    EXPECT_EQ(kSample.ToString(), "2026-03-05 17:04:09.1234567");
    // Midnight and noon are both written as 12, and AM or PM tells them apart.
    EXPECT_EQ(DateTime(2026, 3, 5, 0, 15, 0).ToString("hh:mm tt"), "12:15 AM");
    EXPECT_EQ(DateTime(2026, 3, 5, 12, 15, 0).ToString("h:mm t"), "12:15 P");
    // F drops trailing zeros; when the whole fraction is zero it writes nothing and takes the
    // point before it along.
    EXPECT_EQ(DateTime(2026, 3, 5, 12, 15, 0).ToString("HH:mm:ss.FFF"), "12:15:00");
    EXPECT_EQ(DateTime(2026, 3, 5, 0, 0, 0, DateTimeKind::Utc).ToString("o"), "2026-03-05T00:00:00.0000000Z");
}

TEST(DateTime, EachGamePatternRoundTripsToTheTick) {
    const char* fullPatterns[] = {"yyyy-MM-dd HH:mm:ss.fffffff", "yyyy-MM-ddTHH:mm:ss.fffffff"};
    // The ends of the range and the values one tick from a whole second are where a detour through
    // floating point would lose digits.
    const DateTime samples[] = {kSample, DateTime::MinValue(), DateTime::MaxValue(),
                                DateTime(2024, 2, 29, 23, 59, 59).AddTicks(9999999), DateTime(2000, 1, 1).AddTicks(1)};
    for (const DateTime& d : samples) {
        for (const char* p : fullPatterns) {
            DateTime exact, lenient;
            std::string text = d.ToString(p);
            ASSERT_TRUE(DateTime::TryParseExact(text, p, exact)) << text;
            ASSERT_TRUE(DateTime::TryParse(text, lenient)) << text;
            EXPECT_EQ(exact.Ticks(), d.Ticks()) << text;
            EXPECT_EQ(lenient.Ticks(), d.Ticks()) << text;
        }
    }
    // The coarser patterns round-trip what they keep.
    const char* coarse[] = {"dd/MM/yyyy hh:mm tt", "yyyy/MM/dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd"};
    for (const char* p : coarse) {
        DateTime back;
        std::string text = kSample.ToString(p);
        ASSERT_TRUE(DateTime::TryParseExact(text, p, back)) << p;
        // The parsed value lacks the dropped fields, so it is compared as text. Dropping them
        // moves back in time by less than a day: yyyy-MM-dd loses 17:04:09 and the fraction.
        EXPECT_EQ(back.ToString(p), text) << p;
        EXPECT_LE(back, kSample);
        EXPECT_GT(back, kSample.AddDays(-1));
    }
}

TEST(DateTime, LenientParseAcceptsCloseForms) {
    struct Case {
        const char* text;
        DateTime expected;
        DateTimeKind kind;
    };
    // Slashes with the year last are read month first, so 03/05/2026 is March 5, while the
    // dd/MM/yyyy pattern above writes that day as 05/03/2026. A final Z sets the kind to Utc
    // without moving the clock time.
    const Case cases[] = {
        {"2026-03-05 17:04:09.1234567", kSample, DateTimeKind::Unspecified},
        {"  2026-03-05T17:04:09.1234567  ", kSample, DateTimeKind::Unspecified},
        {"2026-03-05", DateTime(2026, 3, 5), DateTimeKind::Unspecified},
        {"2026-3-5 7:04", DateTime(2026, 3, 5, 7, 4, 0), DateTimeKind::Unspecified},
        {"2026/03/05 17:04:09", DateTime(2026, 3, 5, 17, 4, 9), DateTimeKind::Unspecified},
        {"2026-03-05 17:04:09.5", DateTime(2026, 3, 5, 17, 4, 9, 500), DateTimeKind::Unspecified},
        {"2026-03-05T17:04:09Z", DateTime(2026, 3, 5, 17, 4, 9), DateTimeKind::Utc},
        {"03/05/2026 17:04:09", DateTime(2026, 3, 5, 17, 4, 9), DateTimeKind::Unspecified},
        {"2026-03-05 05:04 PM", DateTime(2026, 3, 5, 17, 4, 0), DateTimeKind::Unspecified},
        {"2026-03-05 12:04 am", DateTime(2026, 3, 5, 0, 4, 0), DateTimeKind::Unspecified},
        {"2024-02-29 00:00:00", DateTime(2024, 2, 29), DateTimeKind::Unspecified},
        {"2000-02-29", DateTime(2000, 2, 29), DateTimeKind::Unspecified},
    };
    for (const Case& c : cases) {
        DateTime d;
        ASSERT_TRUE(DateTime::TryParse(c.text, d)) << c.text;
        EXPECT_EQ(d.Ticks(), c.expected.Ticks()) << c.text;
        EXPECT_EQ(d.Kind(), c.kind) << c.text;
    }
}

TEST(DateTime, LenientParseRefusesGarbageCleanly) {
    // Shape and calendar both count: a time needs minutes as well as hours, a date cannot mix
    // dashes and slashes, and an hour of 13 cannot go with PM.
    const char* bad[] = {
        "",
        "   ",
        "garbage",
        "2026",
        "2026-03",
        "2026-13-01",
        "2026-00-10",
        "2023-02-29",
        "1900-02-29",
        "2026-02-30",
        "2026-04-31",
        "2026-03-05 24:00",
        "2026-03-05 12:60",
        "2026-03-05 12:00:60",
        "2026-03-05 17:04:09.12345678", // more than seven fraction digits
        "2026-03-05 17:04:09.",
        "2026-03-05 17:04:09 junk",
        "2026-03-05x",
        "2026-03-05T",
        "2026-03-05 17",
        "0000-01-01",
        "12026-01-01",
        "2026-03/05",
        "13:00 PM 2026-03-05",
        "2026-03-05 13:00 PM",
        "--",
    };
    for (const char* text : bad) {
        // A valid start value shows whether a refused text still wrote to the output.
        DateTime d = kSample;
        EXPECT_FALSE(DateTime::TryParse(text, d)) << text;
        EXPECT_EQ(d, kSample) << "out changed for " << text;
    }
}

TEST(DateTime, ExplicitOffsetIsConvertedToLocalTime) {
    DateTime::SetLocalOffsetSource([] { return TimeSpan(1, 0, 0); });
    DateTime d;
    // 17:00 at +03:00 is 14:00 UTC, and the local offset of one hour makes it 15:00.
    ASSERT_TRUE(DateTime::TryParse("2026-03-05T17:00:00+03:00", d));
    EXPECT_EQ(d, DateTime(2026, 3, 5, 15, 0, 0));
    EXPECT_EQ(d.Kind(), DateTimeKind::Local);
}

TEST(DateTime, ParseExactIsStrict) {
    DateTime d;
    EXPECT_TRUE(DateTime::TryParseExact("05/03/2026 05:04 PM", "dd/MM/yyyy hh:mm tt", d));
    EXPECT_EQ(d, DateTime(2026, 3, 5, 17, 4, 0));
    EXPECT_TRUE(DateTime::TryParseExact("12:30:45", "HH:mm:ss.FFF", d)); // the point goes with its F run
    EXPECT_EQ(d.TimeOfDay(), TimeSpan(12, 30, 45));
    EXPECT_TRUE(DateTime::TryParseExact("12:30:45.5", "HH:mm:ss.FFF", d));
    EXPECT_EQ(d.Millisecond(), 500);
    EXPECT_FALSE(DateTime::TryParseExact("2026-03-05", "yyyy-MM-dd HH:mm", d));
    // MM wants two digits and a trailing space is refused, though TryParse forgives both.
    EXPECT_FALSE(DateTime::TryParseExact("2026-3-05", "yyyy-MM-dd", d));
    EXPECT_FALSE(DateTime::TryParseExact("2026-03-05 ", "yyyy-MM-dd", d));
    // The first number is the day, so 13 may parse there as long as the month comes out as 3. The
    // next line puts 13 in the month's place, which is refused.
    EXPECT_FALSE(DateTime::TryParseExact("13/03/2026 05:04 PM", "dd/MM/yyyy hh:mm tt", d) && d.Month() != 3);
    EXPECT_FALSE(DateTime::TryParseExact("05/13/2026 05:04 PM", "dd/MM/yyyy hh:mm tt", d));
    EXPECT_FALSE(DateTime::TryParseExact("05/03/2026 13:04 PM", "dd/MM/yyyy hh:mm tt", d));
    EXPECT_TRUE(DateTime::TryParseExact("Day 05", "'Day' dd", d));
    // Long runs of a letter ask for more digits than an int holds: refused, never wrapped.
    EXPECT_FALSE(DateTime::TryParseExact("9999999999", "yyyyyyyyyy", d));
    EXPECT_FALSE(DateTime::TryParseExact(std::string(40, '9'), std::string(40, 'y'), d));
    // Length alone is no reason to refuse: leading zeros leave the value at 2026, which fits.
    EXPECT_TRUE(DateTime::TryParseExact("0000002026", "yyyyyyyyyy", d));
    EXPECT_EQ(d.Year(), 2026);
}
