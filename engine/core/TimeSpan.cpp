/*
 * Converts doubles and text to 100-ns ticks, and ticks to text. The double forms multiply by the
 * unit's tick count and share RoundTicks, which settles rounding and range. Printing and parsing
 * work on an unsigned magnitude with the sign kept apart, so the full signed range, MinValue
 * included, survives a round trip.
 */
#include "engine/core/TimeSpan.h"

#include <cmath>

namespace engine {

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
std::int64_t TimeSpan::RoundTicks(double ticks) {
    if (std::isnan(ticks)) return 0;
    double r = std::round(ticks);
    // The bound is 2^63, because INT64_MAX has no exact double. Casting a value outside the range
    // would be undefined, so this and the next test, which also catch the infinities, must come
    // before the cast.
    if (r >= 9.2233720368547758e18) return INT64_MAX;
    if (r <= -9.2233720368547758e18) return INT64_MIN;
    return static_cast<std::int64_t>(r);
}

TimeSpan TimeSpan::FromMilliseconds(double v) { return TimeSpan{RoundTicks(v * TicksPerMillisecond)}; }
TimeSpan TimeSpan::FromSeconds(double v) { return TimeSpan{RoundTicks(v * TicksPerSecond)}; }
TimeSpan TimeSpan::FromMinutes(double v) { return TimeSpan{RoundTicks(v * TicksPerMinute)}; }
TimeSpan TimeSpan::FromHours(double v) { return TimeSpan{RoundTicks(v * TicksPerHour)}; }
TimeSpan TimeSpan::FromDays(double v) { return TimeSpan{RoundTicks(v * TicksPerDay)}; }

namespace {
// Digits come out lowest first and are appended in reverse. The do-while gives zero one digit;
// width is a minimum, so longer numbers are not cut. The buffer has room for the 20 digits of the
// largest value.
void AppendPadded(std::string& out, std::uint64_t v, int width) {
    char buf[24];
    int n = 0;
    do {
        buf[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    for (int i = n; i < width; ++i) out += '0';
    while (n > 0) out += buf[--n];
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads 1..maxDigits digits; false when none.
bool ReadNumber(std::string_view s, std::size_t& i, std::uint64_t& v, int maxDigits) {
    std::size_t start = i;
    v = 0;
    while (i < s.size() && IsDigit(s[i])) {
        // One digit too many fails the whole read instead of stopping there. Callers ask for at
        // most 8 digits, so v cannot overflow.
        if (static_cast<int>(i - start) >= maxDigits) return false;
        v = v * 10 + static_cast<std::uint64_t>(s[i] - '0');
        ++i;
    }
    return i > start;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
} // namespace

// Example: -15,000,000 ticks print as "-00:00:01.5000000".
std::string TimeSpan::ToString() const {
    std::string out;
    // The magnitude as unsigned so MinValue has one too.
    std::uint64_t mag = ticks_ < 0 ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    if (ticks_ < 0) out += '-';
    std::uint64_t days = mag / TicksPerDay;
    std::uint64_t rest = mag % TicksPerDay;
    if (days != 0) {
        AppendPadded(out, days, 1);
        out += '.';
    }
    AppendPadded(out, rest / TicksPerHour, 2);
    out += ':';
    AppendPadded(out, rest / TicksPerMinute % 60, 2);
    out += ':';
    AppendPadded(out, rest / TicksPerSecond % 60, 2);
    std::uint64_t frac = rest % TicksPerSecond;
    if (frac != 0) {
        out += '.';
        // Padded on the left to seven places, since the value counts ticks: 1 ms is 10,000 ticks
        // and prints as ".0010000".
        AppendPadded(out, frac, 7);
    }
    return out;
}

// The first number's meaning depends on what follows: "2" is two days, "2:30" is two hours and a
// half, "2.03:04" is two days, 3 hours and 4 minutes. The output is written only on success.
bool TimeSpan::TryParse(std::string_view s, TimeSpan& out) {
    std::size_t i = 0;
    while (i < s.size() && IsSpace(s[i])) ++i;
    bool negative = false;
    if (i < s.size() && s[i] == '-') {
        negative = true;
        ++i;
    }
    std::uint64_t first = 0;
    if (!ReadNumber(s, i, first, 8)) return false;
    std::uint64_t days = 0, hours = 0, minutes = 0, seconds = 0, frac = 0;
    // Looks past trailing white space with its own index, so a failed test leaves the read
    // position alone.
    auto atEnd = [&] {
        std::size_t j = i;
        while (j < s.size() && IsSpace(s[j])) ++j;
        return j == s.size();
    };
    if (atEnd()) {
        days = first;
    } else {
        if (i < s.size() && s[i] == '.') {
            days = first;
            ++i;
            if (!ReadNumber(s, i, hours, 2)) return false;
        } else {
            hours = first;
        }
        // Also limits a first number taken as hours, so "24:00" fails; "1.5" fails for want of a
        // colon.
        if (hours > 23 || i >= s.size() || s[i] != ':') return false;
        ++i;
        if (!ReadNumber(s, i, minutes, 2) || minutes > 59) return false;
        if (i < s.size() && s[i] == ':') {
            ++i;
            if (!ReadNumber(s, i, seconds, 2) || seconds > 59) return false;
            if (i < s.size() && s[i] == '.') {
                ++i;
                std::size_t start = i;
                if (!ReadNumber(s, i, frac, 7)) return false;
                // Scales the fraction to ticks by the digits read: ".5" reads 5 and six
                // multiplications make it 5,000,000.
                for (std::size_t k = i - start; k < 7; ++k) frac *= 10;
            }
        }
        if (!atEnd()) return false;
    }
    // The whole days that fit in INT64_MAX ticks. Testing this first keeps the unsigned sum below
    // from wrapping.
    if (days > 10675199) return false;
    std::uint64_t mag =
        days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond + frac;
    constexpr std::uint64_t maxMag = static_cast<std::uint64_t>(INT64_MAX);
    // A negative span may be one tick larger, the magnitude of MinValue. That value is assigned
    // directly below, as it does not fit a signed integer before negation.
    if (mag > maxMag + (negative ? 1 : 0)) return false;
    if (negative)
        out = TimeSpan{mag == maxMag + 1 ? INT64_MIN : -static_cast<std::int64_t>(mag)};
    else
        out = TimeSpan{static_cast<std::int64_t>(mag)};
    return true;
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    TimeSpan t;
    if (!TryParse(text, t)) return std::nullopt;
    return t;
}

} // namespace engine
