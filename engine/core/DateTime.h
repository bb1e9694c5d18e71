#pragma once
// A date and time as 100-ns ticks since 0001-01-01 00:00, with the runtime's kinds, calendar
// accessors, custom format patterns and lenient parsing. The wall clock behind Now()/UtcNow()
// is replaceable so headless runs and tests control time.
#include "engine/core/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // Ticks outside [MinTicks, MaxTicks] are clamped.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws std::out_of_range for fields outside the calendar (month 13, Feb 30, hour 24...).
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);
    // The checking form of the constructors: nullopt instead of throwing.
    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                             std::int64_t fractionTicks = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(MinTicks); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month); // 0 for a month outside 1-12

    // The wall clock. Now() is local (Kind Local), UtcNow() is Utc, Today() is Now()'s date.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();
    // Replaces the source of "now" (UTC ticks since 0001-01-01); an empty function restores the
    // system clock. A process reset restores both defaults.
    static void SetClockSource(std::function<std::int64_t()> utcTicks);
    // Replaces the local zone's offset from UTC (one offset for every instant); an empty function
    // restores the process's real zone (with its daylight-saving rules).
    static void SetLocalOffsetSource(std::function<TimeSpan()> offset);
    // The local zone's offset from UTC at the given UTC instant.
    static TimeSpan LocalOffsetAt(DateTime utc);

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    engine::DayOfWeek DayOfWeek() const {
        return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
    }
    int DayOfYear() const;
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }
    static DateTime SpecifyKind(DateTime d, DateTimeKind kind) { return DateTime(d.ticks_, kind); }

    // Fractional amounts round to the nearest tick; results beyond the calendar clamp to
    // MinValue/MaxValue rather than throwing.
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime Subtract(TimeSpan span) const;
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double v) const;
    DateTime AddSeconds(double v) const;
    DateTime AddMinutes(double v) const;
    DateTime AddHours(double v) const;
    DateTime AddDays(double v) const;
    // The day is clipped to the new month's length (Jan 31 + 1 month = Feb 28/29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    DateTime operator+(TimeSpan s) const { return Add(s); }
    DateTime operator-(TimeSpan s) const { return Subtract(s); }
    TimeSpan operator-(DateTime o) const { return TimeSpan(ticks_ - o.ticks_); }
    DateTime& operator+=(TimeSpan s) { return *this = Add(s); }
    DateTime& operator-=(TimeSpan s) { return *this = Subtract(s); }
    // By ticks alone, ignoring the kind, as the runtime compares.
    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    std::strong_ordering operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

    // Local and Unspecified are taken as local time; Utc is returned unchanged.
    DateTime ToUniversalTime() const;
    // Utc and Unspecified are taken as UTC; Local is returned unchanged.
    DateTime ToLocalTime() const;

    // Seconds since 1970-01-01 UTC (a local or unspecified value is converted from local time
    // first), rounded down.
    std::int64_t ToUnixTimeSeconds() const;
    std::int64_t ToUnixTimeMilliseconds() const;
    static DateTime FromUnixTimeSeconds(std::int64_t seconds);     // Kind Utc
    static DateTime FromUnixTimeMilliseconds(std::int64_t millis); // Kind Utc

    // The game culture's general form "yyyy-MM-dd HH:mm:ss.fffffff".
    std::string ToString() const;
    // A custom pattern (yyyy, MM, dd, HH, hh, mm, ss, f.., F.., tt, K, zzz, 'literal', \x, ...) or
    // one of the standard one-letter forms (d, D, t, T, g, G, f, F, s, u, o, M, Y) of the game
    // culture, which is the invariant culture with short date "yyyy-MM-dd" and long time
    // "HH:mm:ss.fffffff".
    std::string ToString(std::string_view pattern) const;

    // Lenient, locale-independent parse of the forms the game writes and a few close relatives:
    //   yyyy-M-d or yyyy/M/d, or M/d/yyyy (invariant), optionally followed by a blank (one or
    //   more) or "T" and H:mm[:ss[.f]] with 1 to 7 fraction digits, optionally " AM"/" PM", and
    //   optionally "Z" (Kind Utc; otherwise Unspecified). Surrounding white space is allowed.
    // More than 7 fraction digits, fields outside the calendar and trailing text all fail.
    static bool TryParse(std::string_view text, DateTime& out);
    static std::optional<DateTime> Parse(std::string_view text);
    // Exactly the given custom pattern (same tokens as ToString); the whole text must match.
    static bool TryParseExact(std::string_view text, std::string_view pattern, DateTime& out);

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

} // namespace engine
