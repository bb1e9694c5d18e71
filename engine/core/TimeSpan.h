#pragma once
// A signed duration in 100-ns ticks, with the runtime's component/total accessors and its
// constant text form "[-][d.]hh:mm:ss[.fffffff]".
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond +
                 milliseconds * TicksPerMillisecond) {}

    static constexpr TimeSpan Zero() { return TimeSpan{}; }
    static constexpr TimeSpan MinValue() { return TimeSpan{INT64_MIN}; }
    static constexpr TimeSpan MaxValue() { return TimeSpan{INT64_MAX}; }

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan{ticks}; }
    // The double forms round to the nearest tick (not to the millisecond as old runtimes did);
    // NaN gives zero and values beyond the range saturate at MinValue/MaxValue.
    static TimeSpan FromMilliseconds(double v);
    static TimeSpan FromSeconds(double v);
    static TimeSpan FromMinutes(double v);
    static TimeSpan FromHours(double v);
    static TimeSpan FromDays(double v);
    // Ticks from a double count of ticks, rounded and saturated as above.
    static std::int64_t RoundTicks(double ticks);

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    TimeSpan Duration() const { return TimeSpan{ticks_ < 0 ? -ticks_ : ticks_}; }
    constexpr TimeSpan Negate() const { return TimeSpan{-ticks_}; }
    constexpr TimeSpan Add(TimeSpan o) const { return TimeSpan{ticks_ + o.ticks_}; }
    constexpr TimeSpan Subtract(TimeSpan o) const { return TimeSpan{ticks_ - o.ticks_}; }

    constexpr TimeSpan operator+(TimeSpan o) const { return Add(o); }
    constexpr TimeSpan operator-(TimeSpan o) const { return Subtract(o); }
    constexpr TimeSpan operator-() const { return Negate(); }
    TimeSpan& operator+=(TimeSpan o) {
        ticks_ += o.ticks_;
        return *this;
    }
    TimeSpan& operator-=(TimeSpan o) {
        ticks_ -= o.ticks_;
        return *this;
    }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "[-][d.]hh:mm:ss[.fffffff]": days only when non-zero, the fraction only when non-zero.
    std::string ToString() const;
    // "[ws][-]d" (whole days) or "[ws][-][d.]h:mm[:ss[.f...]][ws]" with hours 0-23, minutes and
    // seconds 0-59 and 1-7 fraction digits. Anything else, or an overflow, fails.
    static bool TryParse(std::string_view text, TimeSpan& out);
    static std::optional<TimeSpan> Parse(std::string_view text);

private:
    std::int64_t ticks_ = 0;
};

} // namespace engine
