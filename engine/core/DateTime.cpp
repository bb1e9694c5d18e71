/*
 * Converts between a 100-ns tick count and calendar fields, and between ticks and text, without
 * consulting the process locale. Fields become ticks in TryCreate, which the throwing
 * constructors, AddMonths and both parsers share, and ticks become fields again in ToCivil. Tick
 * counts are clamped to the calendar on construction, and ToCivil relies on that. ToString and
 * TryParseExact walk the same letter patterns, one writing and the other matching, while TryParse
 * reads a few fixed layouts. UtcNow and LocalOffsetAt use one mutex-guarded pair of replaceable
 * sources, and conversions between local and UTC time go through LocalOffsetAt.
 */
#include "engine/core/DateTime.h"

#include "engine/core/ProcessReset.h"

#include <array>
#include <chrono>
#include <ctime>
#include <limits>
#include <mutex>
#include <stdexcept>

namespace engine {

namespace {
constexpr std::int64_t kTicksPerDay = TimeSpan::TicksPerDay;
// Entry m - 1 holds the days before month m. The thirteenth entry, the length of the year, lets
// DaysInMonth subtract for December and ends the month search in ToCivil.
constexpr std::array<int, 13> kDaysToMonth365{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kDaysToMonth366{0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// Used for writing and for matching; the three-letter forms are the first three characters of
// these names.
constexpr std::array<std::string_view, 12> kMonthNames{"January",   "February", "March",    "April",
                                                       "May",       "June",     "July",     "August",
                                                       "September", "October",  "November", "December"};
// Sunday comes first so that a DayOfWeek value can be used directly as the index.
constexpr std::array<std::string_view, 7> kDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};

// Keeps a stored tick count non-negative and at most the last tick of year 9999, so divisions and
// remainders on it need no sign handling.
std::int64_t ClampTicks(std::int64_t t) {
    return t < DateTime::MinTicks ? DateTime::MinTicks : (t > DateTime::MaxTicks ? DateTime::MaxTicks : t);
}

// Days from 0001-01-01 to January 1 of the year. For 2001, y is 2000 and the sum is 730000 + 500 -
// 20 + 5 = 730485; year 1 gives 0.
std::int64_t DaysBeforeYear(int year) {
    std::int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

// Year, month (1-12), day (1-31) and day of year (0-based) of a tick count.
struct Civil {
    int year, month, day, dayOfYear;
};
// Peels whole 400-, 100-, 4- and 1-year blocks off the day number, largest first, so that the
// remainder is the 0-based day of the year.
Civil ToCivil(std::int64_t ticks) {
    std::int64_t n = ticks / kTicksPerDay;
    std::int64_t y400 = n / 146097;
    n -= y400 * 146097;
    std::int64_t y100 = n / 36524;
    // The last day of a 400-year cycle is day 146096, and 146096 / 36524 is 4 although only
    // centuries 0 to 3 exist. Capping at 3 keeps that day as December 31 of year 400 instead of
    // moving it into the next year.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    std::int64_t y4 = n / 1461;
    n -= y4 * 1461;
    std::int64_t y1 = n / 365;
    // The same correction for the leap day at the end of a 4-year block: day 1460 / 365 gives 4,
    // but it still belongs to the fourth year.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const auto& table = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    // n is below the last table entry, so the search stops at month 12 at the latest. Day 59
    // passes 31 and 59 in a common year and becomes March 1; in a leap year it stops before 60 and
    // becomes February 29.
    int m = 1;
    while (n >= table[static_cast<std::size_t>(m)]) ++m;
    return {year, m, static_cast<int>(n - table[static_cast<std::size_t>(m - 1)]) + 1, static_cast<int>(n)};
}

// The replaceable sources of time. An empty function means the system default, and the mutex
// guards both members.
struct Clock {
    std::mutex mutex;
    std::function<std::int64_t()> utcTicks;
    std::function<TimeSpan()> localOffset;
};
// A function-local static is built on first use, so code running during static initialisation can
// set a source before this file's own globals exist.
Clock& TheClock() {
    static Clock c;
    return c;
}

// The reset callback empties both sources, since a std::function made from nullptr is empty.
const ProcessResetRegistration kReset{"DateTime.Clock", [] {
                                          DateTime::SetClockSource(nullptr);
                                          DateTime::SetLocalOffsetSource(nullptr);
                                      }};

// Nanoseconds divided by 100 are ticks; adding the epoch constant moves the origin from 1970 to
// year 1.
std::int64_t SystemUtcTicks() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

// tm_gmtoff is seconds east of UTC with daylight saving for that instant included. If the time
// cannot be converted, the offset is zero, so local time then equals UTC.
TimeSpan SystemOffsetAt(std::int64_t utcTicks) {
    std::int64_t secs = (utcTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    std::time_t t = static_cast<std::time_t>(secs);
    std::tm tm{};
    if (localtime_r(&t, &tm) == nullptr) return TimeSpan{};
    return TimeSpan(static_cast<std::int64_t>(tm.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

// --- text helpers ---
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Plain ASCII tests are used here and in Lower because std::isspace and std::tolower depend on the
// process locale.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool StartsWithIgnoreCase(std::string_view s, std::size_t at, std::string_view word) {
    // The position is tested first because the subtraction is unsigned and would wrap to a huge
    // value if at were past the end.
    if (at > s.size() || s.size() - at < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (Lower(s[at + i]) != Lower(word[i])) return false;
    return true;
}

// The width is a minimum, not a limit: 7 at width 2 gives "07", while 2024 at width 2 is written
// in full. The sign precedes the padding and is not counted in it.
void AppendNumber(std::string& out, std::int64_t v, int width) {
    if (v < 0) {
        out += '-';
        v = -v;
    }
    char buf[24];
    int n = 0;
    // Digits come out lowest first and are copied back in reverse. The do-while makes zero produce
    // one digit.
    do {
        buf[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    for (int i = n; i < width; ++i) out += '0';
    while (n > 0) out += buf[--n];
}

// The count is the length of the pattern's z run. Two hours east gives "+2" for 1, "+02" for 2 and
// "+02:00" for 3 or more. The sign is taken off first so that hours and minutes both come from a
// positive value.
void AppendOffset(std::string& out, TimeSpan offset, int count) {
    std::int64_t t = offset.Ticks();
    out += t < 0 ? '-' : '+';
    if (t < 0) t = -t;
    int hours = static_cast<int>(t / TimeSpan::TicksPerHour);
    int minutes = static_cast<int>(t / TimeSpan::TicksPerMinute % 60);
    AppendNumber(out, hours, count == 1 ? 1 : 2);
    if (count >= 3) {
        out += ':';
        AppendNumber(out, minutes, 2);
    }
}

// At least 1 for a position inside the pattern, so the pattern loops that step by it move forward.
int RunLength(std::string_view p, std::size_t i) {
    std::size_t j = i;
    while (j < p.size() && p[j] == p[i]) ++j;
    return static_cast<int>(j - i);
}

// The pattern a standard one-letter format stands for in the game culture.
std::string_view ExpandStandard(std::string_view pattern) {
    // Only a single character selects a standard form, so "d" is the short date while "dd" is a
    // two-digit day. Other patterns are returned as a view of the caller's text.
    if (pattern.size() != 1) return pattern;
    switch (pattern[0]) {
    case 'd': return "yyyy-MM-dd";
    case 'D': return "dddd, dd MMMM yyyy";
    case 't': return "HH:mm";
    case 'T': return "HH:mm:ss.fffffff";
    case 'f': return "dddd, dd MMMM yyyy HH:mm";
    case 'F': return "yyyy-MM-ddTHH:mm:ss.fffffff";
    case 'g': return "yyyy-MM-dd HH:mm";
    case 'G': return "yyyy-MM-dd HH:mm:ss.fffffff";
    case 'o':
    case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    // The Z is a quoted literal here: ToString writes it for any kind, and TryParseExact matches
    // it without setting Kind Utc.
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'M':
    case 'm': return "MMMM dd";
    case 'Y':
    case 'y': return "yyyy MMMM";
    default: return pattern;
    }
}

// Reads a quoted literal starting at p[i] (the quote); appends its text and moves past it.
bool ReadQuoted(std::string_view p, std::size_t& i, std::string& text) {
    char q = p[i++];
    while (i < p.size() && p[i] != q) {
        // A backslash inside the quotes takes the next character as text, so an escaped quote does
        // not end the literal.
        if (p[i] == '\\' && i + 1 < p.size()) ++i;
        text += p[i++];
    }
    // The text read so far stays in the output argument: ToString still writes it, whereas
    // TryParseExact fails.
    if (i >= p.size()) return false; // unterminated
    ++i;
    return true;
}

// Reads between minDigits and maxDigits digits.
bool ReadDigits(std::string_view s, std::size_t& i, int minDigits, int maxDigits, int& value) {
    // Stops after maxDigits and leaves further digits for the caller to handle. The position moves
    // even on failure, and value is overwritten in either case.
    std::size_t start = i;
    value = 0;
    while (i < s.size() && IsDigit(s[i]) && static_cast<int>(i - start) < maxDigits) {
        // A long run of pattern letters ("yyyyyyyyyy") asks for more digits than an int holds.
        if (value > (std::numeric_limits<int>::max() - 9) / 10) return false;
        value = value * 10 + (s[i++] - '0');
    }
    return static_cast<int>(i - start) >= minDigits;
}

// Fraction digits as ticks (1-7 digits, scaled to seven).
std::int64_t FractionTicks(int value, int digits) {
    // The digit count includes leading zeros, so it fixes the scale: "25" gives 2,500,000 ticks,
    // while "05" gives 500,000. No digits gives zero.
    std::int64_t t = value;
    for (int k = digits; k < 7; ++k) t *= 10;
    return t;
}

// "+hh:mm", "+hh", "-hhmm"; false when there is no offset here.
bool ReadOffset(std::string_view s, std::size_t& i, TimeSpan& offset) {
    if (i >= s.size() || (s[i] != '+' && s[i] != '-')) return false;
    bool negative = s[i] == '-';
    // Works on a copy of the position, so a failed read leaves i where it was and the caller can
    // treat the offset as absent.
    std::size_t j = i + 1;
    int h = 0, m = 0;
    if (!ReadDigits(s, j, 1, 2, h) || h > 14) return false;
    if (j < s.size() && s[j] == ':') {
        ++j;
        if (!ReadDigits(s, j, 2, 2, m)) return false;
    } else if (j + 1 < s.size() && IsDigit(s[j])) {
        // The form without a colon needs both minute digits. In "+023" the final 3 stays unread
        // and is left for the caller to reject.
        if (!ReadDigits(s, j, 2, 2, m)) return false;
    }
    if (m > 59) return false;
    TimeSpan o(h, m, 0);
    // The sign covers hours and minutes together, so "-03:30" is minus 210 minutes.
    offset = negative ? -o : o;
    i = j;
    return true;
}

// Subtracting the offset gives UTC: 12:00 at +02:00 is 10:00 UTC, which is then shifted by the
// local offset. The kind of the clock argument is ignored and the result is Local.
DateTime FromOffsetTime(DateTime clock, TimeSpan offset) {
    // A text with an explicit offset names an instant; like the runtime, give it in local time.
    return DateTime(clock.Ticks() - offset.Ticks(), DateTimeKind::Utc).ToLocalTime();
}
} // namespace

// --- construction ---

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ClampTicks(ticks)), kind_(kind) {}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            std::int64_t fractionTicks, DateTimeKind kind) {
    // The month is checked before it is used as a table index below. A second of 60 and an hour of
    // 24 are refused by the next test.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (fractionTicks < 0 || fractionTicks >= TimeSpan::TicksPerSecond) return std::nullopt;
    const auto& table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    // The day is 1-based, hence the minus 1. For 1970-01-01 this is 719162 + 0 + 1 - 1 = 719162
    // days, which is exactly UnixEpochTicks.
    std::int64_t days = DaysBeforeYear(year) + table[static_cast<std::size_t>(month - 1)] + day - 1;
    std::int64_t ticks = days * kTicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                         second * TimeSpan::TicksPerSecond + fractionTicks;
    return DateTime(ticks, kind);
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

// DateTimeKind is a scoped enum, so an integer does not convert to it and the overloads are told
// apart by their number of integers.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

// The other field constructors end here, where an empty result from TryCreate becomes an
// exception.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind) {
    if (millisecond < 0 || millisecond > 999) throw std::out_of_range("DateTime: millisecond out of range");
    auto d = TryCreate(year, month, day, hour, minute, second, millisecond * TimeSpan::TicksPerMillisecond, kind);
    if (!d) throw std::out_of_range("DateTime: field out of range");
    *this = *d;
}

// Century years are leap only when divisible by 400: 2000 is, 1900 is not.
bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) return 0;
    const auto& table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    // The difference of neighbouring totals is the month's length: for February in a leap year, 60
    // - 31 = 29.
    return table[static_cast<std::size_t>(month)] - table[static_cast<std::size_t>(month - 1)];
}

// Each of these accessors repeats the whole calendar split, so code that needs several fields
// calls ToCivil once, as ToString does.
int DateTime::Year() const { return ToCivil(ticks_).year; }
int DateTime::Month() const { return ToCivil(ticks_).month; }
int DateTime::Day() const { return ToCivil(ticks_).day; }
int DateTime::DayOfYear() const { return ToCivil(ticks_).dayOfYear + 1; }

// --- clock ---

void DateTime::SetClockSource(std::function<std::int64_t()> utcTicks) {
    Clock& c = TheClock();
    std::lock_guard lock(c.mutex);
    c.utcTicks = std::move(utcTicks);
}

void DateTime::SetLocalOffsetSource(std::function<TimeSpan()> offset) {
    Clock& c = TheClock();
    std::lock_guard lock(c.mutex);
    c.localOffset = std::move(offset);
}

// The source is copied under the lock and called after its release. The mutex is not recursive, so
// a source that itself reads or replaces the clock would otherwise deadlock.
TimeSpan DateTime::LocalOffsetAt(DateTime utc) {
    std::function<TimeSpan()> source;
    {
        Clock& c = TheClock();
        std::lock_guard lock(c.mutex);
        source = c.localOffset;
    }
    // An installed source takes no instant and so ignores utc; the system path looks up the offset
    // for that moment.
    return source ? source() : SystemOffsetAt(utc.ticks_);
}

DateTime DateTime::UtcNow() {
    std::function<std::int64_t()> source;
    {
        Clock& c = TheClock();
        std::lock_guard lock(c.mutex);
        source = c.utcTicks;
    }
    return DateTime(source ? source() : SystemUtcTicks(), DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::Today() { return Now().Date(); }

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ticks_ + LocalOffsetAt(*this).Ticks(), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The offset is a function of the UTC instant: guess it from the local clock, then refine.
    DateTime guess(ticks_ - LocalOffsetAt(DateTime(ticks_, DateTimeKind::Utc)).Ticks(), DateTimeKind::Utc);
    // The second lookup corrects a guess that fell across a clock change. If the offset goes from
    // +1 to +2 at 01:00 UTC, local 01:30 first gets +2 and the guess 23:30 UTC; the offset there
    // is +1, giving the right 00:30 UTC.
    return DateTime(ticks_ - LocalOffsetAt(guess).Ticks(), DateTimeKind::Utc);
}

// --- arithmetic ---

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    std::int64_t r;
    // Signed overflow would be undefined, so the builtin detects it and the result goes to the end
    // in the direction of the step. Sums that fit but leave the calendar are clamped by the
    // constructor.
    if (__builtin_add_overflow(ticks_, ticks, &r)) r = ticks < 0 ? MinTicks : MaxTicks;
    return DateTime(r, kind_);
}

DateTime DateTime::Subtract(TimeSpan span) const {
    // INT64_MIN has no positive counterpart to negate to. Subtracting it would go far past the
    // end, so the result is the maximum.
    if (span.Ticks() == INT64_MIN) return DateTime(MaxTicks, kind_);
    return AddTicks(-span.Ticks());
}

DateTime DateTime::AddMilliseconds(double v) const {
    return AddTicks(TimeSpan::RoundTicks(v * TimeSpan::TicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double v) const { return AddTicks(TimeSpan::RoundTicks(v * TimeSpan::TicksPerSecond)); }
DateTime DateTime::AddMinutes(double v) const { return AddTicks(TimeSpan::RoundTicks(v * TimeSpan::TicksPerMinute)); }
DateTime DateTime::AddHours(double v) const { return AddTicks(TimeSpan::RoundTicks(v * TimeSpan::TicksPerHour)); }
// A day is a fixed 24 hours here, also for a Local value: no daylight-saving change is applied.
DateTime DateTime::AddDays(double v) const { return AddTicks(TimeSpan::RoundTicks(v * TimeSpan::TicksPerDay)); }

DateTime DateTime::AddMonths(int months) const {
    Civil c = ToCivil(ticks_);
    // Counts months from year 0 in 64 bits, so January of year 1 is 12 and a large argument cannot
    // overflow. January 31, 2024 plus one month is 24289, which splits into year 2024 and
    // remainder 1, so February, and the day becomes 29.
    std::int64_t total = static_cast<std::int64_t>(c.year) * 12 + (c.month - 1) + months;
    if (total < 12) return DateTime(MinTicks, kind_);
    if (total > 9999LL * 12 + 11) return DateTime(MaxTicks, kind_);
    int y = static_cast<int>(total / 12), m = static_cast<int>(total % 12) + 1;
    int d = c.day < DaysInMonth(y, m) ? c.day : DaysInMonth(y, m);
    // The date is valid after the checks above, so TryCreate has a value to dereference. The
    // remainder carries the time of day over unchanged.
    return DateTime(TryCreate(y, m, d)->ticks_ + ticks_ % kTicksPerDay, kind_);
}

// --- Unix time ---

namespace {
// Plain division truncates toward zero, so one is subtracted when the signs differ and there is a
// remainder. Half a second before 1970 gives -1 second, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
} // namespace

std::int64_t DateTime::ToUnixTimeSeconds() const {
    return FloorDiv(ToUniversalTime().ticks_ - UnixEpochTicks, TimeSpan::TicksPerSecond);
}
std::int64_t DateTime::ToUnixTimeMilliseconds() const {
    return FloorDiv(ToUniversalTime().ticks_ - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
    // The input is limited before the multiplication, which could otherwise overflow. The upper
    // limit is the last whole second of year 9999, without its fraction.
    constexpr std::int64_t lo = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr std::int64_t hi = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    seconds = seconds < lo ? lo : (seconds > hi ? hi : seconds);
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t millis) {
    constexpr std::int64_t lo = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr std::int64_t hi = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    millis = millis < lo ? lo : (millis > hi ? hi : millis);
    return DateTime(UnixEpochTicks + millis * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

// --- formatting ---

std::string DateTime::ToString() const { return ToString("yyyy-MM-dd HH:mm:ss.fffffff"); }

// Each pass handles one run of equal letters, whose length picks the form, and the end of the loop
// steps over it. Cases that move i themselves use continue; literals and K set n to 1 so that
// repeated characters are handled one by one.
std::string DateTime::ToString(std::string_view pattern) const {
    std::string_view p = ExpandStandard(pattern);
    Civil c = ToCivil(ticks_);
    std::string out;
    out.reserve(p.size() + 8);
    std::size_t i = 0;
    while (i < p.size()) {
        char ch = p[i];
        int n = RunLength(p, i);
        switch (ch) {
        case 'y':
            // One or two letters write the year within its century, so 2005 gives "5" or "05".
            // Longer runs write the full year, padded to the run's length.
            if (n <= 2)
                AppendNumber(out, c.year % 100, n);
            else
                AppendNumber(out, c.year, n);
            break;
        case 'M':
            if (n <= 2)
                AppendNumber(out, c.month, n);
            else
                out += n == 3 ? kMonthNames[static_cast<std::size_t>(c.month - 1)].substr(0, 3)
                              : kMonthNames[static_cast<std::size_t>(c.month - 1)];
            break;
        case 'd':
            if (n <= 2)
                AppendNumber(out, c.day, n);
            else {
                auto name = kDayNames[static_cast<std::size_t>(DayOfWeek())];
                out += n == 3 ? name.substr(0, 3) : name;
            }
            break;
        case 'H': AppendNumber(out, Hour(), n >= 2 ? 2 : 1); break;
        // Hours 0 and 12 both print as 12.
        case 'h': AppendNumber(out, Hour() % 12 == 0 ? 12 : Hour() % 12, n >= 2 ? 2 : 1); break;
        case 'm': AppendNumber(out, Minute(), n >= 2 ? 2 : 1); break;
        case 's': AppendNumber(out, Second(), n >= 2 ? 2 : 1); break;
        case 'f':
        case 'F': {
            int digits = n > 7 ? 7 : n;
            std::int64_t frac = ticks_ % TimeSpan::TicksPerSecond;
            // Extra digits are cut, not rounded, so 0.9999999 as "ff" gives "99" and no carry into
            // the seconds is needed.
            for (int k = digits; k < 7; ++k) frac /= 10;
            std::string part;
            AppendNumber(part, frac, digits);
            if (ch == 'F') {
                while (!part.empty() && part.back() == '0') part.pop_back();
                // An empty trimmed fraction takes its decimal point with it, as the runtime does.
                if (part.empty() && !out.empty() && out.back() == '.') out.pop_back();
            }
            out += part;
            break;
        }
        case 't': out += n == 1 ? (Hour() < 12 ? "A" : "P") : (Hour() < 12 ? "AM" : "PM"); break;
        case 'g': out += "A.D."; break;
        case 'K':
            // An Unspecified value writes nothing for K. For Local, the value is first converted
            // to UTC because LocalOffsetAt expects a UTC instant.
            if (kind_ == DateTimeKind::Utc)
                out += 'Z';
            else if (kind_ == DateTimeKind::Local)
                AppendOffset(out, LocalOffsetAt(ToUniversalTime()), 3);
            n = 1;
            break;
        case 'z':
            // Unlike K, z treats Unspecified as local time, and it writes a zero offset for Utc.
            AppendOffset(out, kind_ == DateTimeKind::Utc ? TimeSpan{} : LocalOffsetAt(ToUniversalTime()), n);
            break;
        case '\'':
        case '"': {
            std::string lit;
            if (!ReadQuoted(p, i, lit)) {
                out += lit;
                return out;
            }
            out += lit;
            continue;
        }
        case '\\':
            // A lone backslash at the end of the pattern writes nothing, and the step of two ends
            // the loop.
            if (i + 1 < p.size()) out += p[i + 1];
            i += 2;
            continue;
        case '%':
            // "%d" is the one-letter custom token, not the standard form.
            ++i;
            continue;
        default:
            out += ch;
            n = 1;
            break;
        }
        i += static_cast<std::size_t>(n);
    }
    return out;
}

// --- parsing ---

bool DateTime::TryParse(std::string_view s, DateTime& out) {
    // The result is assigned only after the last check, so out keeps its value on failure.
    std::size_t b = 0, e = s.size();
    while (b < e && IsSpace(s[b])) ++b;
    while (e > b && IsSpace(s[e - 1])) --e;
    s = s.substr(b, e - b);
    std::size_t i = 0;
    int year = 0, month = 0, day = 0;
    int first = 0;
    std::size_t start = i;
    if (!ReadDigits(s, i, 1, 4, first)) return false;
    // The length of the first number decides the order: "2024/3/5" starts with the year,
    // "3/5/2024" with the month. Three digits fit neither form.
    std::size_t firstLen = i - start;
    if (i >= s.size() || (s[i] != '-' && s[i] != '/')) return false;
    char sep = s[i++];
    if (firstLen == 4) {
        year = first;
        if (!ReadDigits(s, i, 1, 2, month) || i >= s.size() || s[i] != sep) return false;
        ++i;
        if (!ReadDigits(s, i, 1, 2, day)) return false;
    } else if (sep == '/' && firstLen <= 2) {
        month = first;
        if (!ReadDigits(s, i, 1, 2, day) || i >= s.size() || s[i] != '/') return false;
        ++i;
        if (!ReadDigits(s, i, 4, 4, year)) return false;
    } else {
        return false;
    }
    // At most two day digits or four year digits were read, so a digit still waiting here means
    // the number was too long, as in "2024-01-123".
    if (i < s.size() && IsDigit(s[i])) return false;

    int hour = 0, minute = 0, second = 0;
    std::int64_t frac = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    std::optional<TimeSpan> offset;
    if (i < s.size()) {
        if (s[i] == 'T')
            ++i;
        else if (IsSpace(s[i])) {
            while (i < s.size() && IsSpace(s[i])) ++i;
        } else
            return false;
        // An hour alone is not a time: the colon and the minutes are required once anything
        // follows the date.
        if (!ReadDigits(s, i, 1, 2, hour) || i >= s.size() || s[i] != ':') return false;
        ++i;
        if (!ReadDigits(s, i, 1, 2, minute)) return false;
        if (i < s.size() && s[i] == ':') {
            ++i;
            if (!ReadDigits(s, i, 1, 2, second)) return false;
            if (i < s.size() && s[i] == '.') {
                ++i;
                std::size_t fs = i;
                int f = 0;
                if (!ReadDigits(s, i, 1, 7, f)) return false;
                if (i < s.size() && IsDigit(s[i])) return false; // more than seven digits
                frac = FractionTicks(f, static_cast<int>(i - fs));
            }
        }
        // Looks past blanks without consuming them. They are skipped only if AM or PM follows, so
        // "12:00 Z" fails with a blank left over.
        std::size_t j = i;
        while (j < s.size() && IsSpace(s[j])) ++j;
        if (StartsWithIgnoreCase(s, j, "AM") || StartsWithIgnoreCase(s, j, "PM")) {
            if (hour < 1 || hour > 12) return false;
            bool pm = Lower(s[j]) == 'p';
            // The remainder turns 12 into 0 before the half-day is added: 12 AM is 0, 12 PM is 12
            // and 1 PM is 13.
            hour = hour % 12 + (pm ? 12 : 0);
            i = j + 2;
        }
        if (i < s.size() && s[i] == 'Z') {
            kind = DateTimeKind::Utc;
            ++i;
        } else {
            TimeSpan o;
            if (ReadOffset(s, i, o)) offset = o;
        }
        if (i != s.size()) return false;
    }
    // The digit readers limit only the number of digits; month 13 or minute 75 is refused here.
    auto d = TryCreate(year, month, day, hour, minute, second, frac, kind);
    if (!d) return false;
    out = offset ? FromOffsetTime(*d, *offset) : *d;
    return true;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    DateTime d;
    if (!TryParse(text, d)) return std::nullopt;
    return d;
}

// Walks the pattern with k and the text with i. Fields the pattern does not mention keep their
// starting values, so a time-only pattern yields a date of 0001-01-01.
bool DateTime::TryParseExact(std::string_view s, std::string_view pattern, DateTime& out) {
    std::string_view p = ExpandStandard(pattern);
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::int64_t frac = 0;
    int ampm = -1; // -1 none, 0 AM, 1 PM
    bool hour12 = false;
    DateTimeKind kind = DateTimeKind::Unspecified;
    std::optional<TimeSpan> offset;
    std::size_t i = 0, k = 0;
    auto literal = [&](char c) {
        if (i >= s.size() || s[i] != c) return false;
        ++i;
        return true;
    };
    while (k < p.size()) {
        char ch = p[k];
        int n = RunLength(p, k);
        switch (ch) {
        case 'y':
            if (n <= 2) {
                int v = 0;
                if (!ReadDigits(s, i, n, 2, v)) return false;
                // 49 becomes 2049 and 50 becomes 1950.
                year = v < 50 ? 2000 + v : 1900 + v; // the invariant calendar's two-digit year window
            } else if (!ReadDigits(s, i, n, n, year))
                return false;
            break;
        case 'M':
            // A single M accepts one or two digits, MM exactly two; the day and time letters
            // follow the same rule.
            if (n <= 2) {
                if (!ReadDigits(s, i, n, 2, month)) return false;
            } else {
                bool found = false;
                for (std::size_t m = 0; m < 12 && !found; ++m) {
                    std::string_view name = n == 3 ? kMonthNames[m].substr(0, 3) : kMonthNames[m];
                    if (StartsWithIgnoreCase(s, i, name)) {
                        month = static_cast<int>(m) + 1;
                        i += name.size();
                        found = true;
                    }
                }
                if (!found) return false;
            }
            break;
        case 'd':
            if (n <= 2) {
                if (!ReadDigits(s, i, n, 2, day)) return false;
            } else {
                bool found = false;
                for (std::size_t w = 0; w < 7 && !found; ++w) {
                    std::string_view name = n == 3 ? kDayNames[w].substr(0, 3) : kDayNames[w];
                    if (StartsWithIgnoreCase(s, i, name)) {
                        i += name.size();
                        found = true;
                    }
                }
                if (!found) return false;
            }
            break;
        case 'H':
            if (!ReadDigits(s, i, n >= 2 ? 2 : 1, 2, hour)) return false;
            break;
        case 'h':
            // Only noted here, because the AM or PM marker may come before or after the hour; the
            // conversion waits until the pattern is finished.
            hour12 = true;
            if (!ReadDigits(s, i, n >= 2 ? 2 : 1, 2, hour)) return false;
            break;
        case 'm':
            if (!ReadDigits(s, i, n >= 2 ? 2 : 1, 2, minute)) return false;
            break;
        case 's':
            if (!ReadDigits(s, i, n >= 2 ? 2 : 1, 2, second)) return false;
            break;
        case 'f':
        case 'F': {
            if (n > 7) return false;
            int v = 0;
            std::size_t fs = i;
            // An f run needs exactly n digits, while an F run accepts from none up to n, matching
            // the trimmed zeros that ToString leaves out.
            if (!ReadDigits(s, i, ch == 'f' ? n : 0, n, v)) return false;
            frac = FractionTicks(v, static_cast<int>(i - fs));
            break;
        }
        case 't':
            if (StartsWithIgnoreCase(s, i, n == 1 ? "A" : "AM"))
                ampm = 0;
            else if (StartsWithIgnoreCase(s, i, n == 1 ? "P" : "PM"))
                ampm = 1;
            else
                return false;
            i += n == 1 ? 1 : 2;
            break;
        case 'K':
        case 'z': {
            // K accepts Z, an offset or nothing at all, as an Unspecified value writes nothing.
            // The z letter requires an offset.
            if (ch == 'K' && i < s.size() && s[i] == 'Z') {
                kind = DateTimeKind::Utc;
                ++i;
            } else {
                TimeSpan o;
                if (ReadOffset(s, i, o))
                    offset = o;
                else if (ch == 'z')
                    return false;
            }
            if (ch == 'K') n = 1;
            break;
        }
        case '\'':
        case '"': {
            std::string lit;
            if (!ReadQuoted(p, k, lit)) return false;
            for (char c : lit)
                if (!literal(c)) return false;
            continue;
        }
        case '\\':
            if (k + 1 >= p.size() || !literal(p[k + 1])) return false;
            k += 2;
            continue;
        case '%': ++k; continue;
        case '.':
            // A decimal point before an F run may be left out together with the run.
            if (k + 1 < p.size() && p[k + 1] == 'F' && (i >= s.size() || s[i] != '.')) {
                // Skips the point and the whole F run, so "ss.FFF" also matches "07", which is
                // what ToString writes for a zero fraction.
                k += 1 + static_cast<std::size_t>(RunLength(p, k + 1));
                continue;
            }
            if (!literal('.')) return false;
            n = 1;
            break;
        default:
            if (!literal(ch)) return false;
            n = 1;
            break;
        }
        k += static_cast<std::size_t>(n);
    }
    // The pattern is used up, so leftover text means no match.
    if (i != s.size()) return false;
    // With h, the marker selects the half of the day. With H, it is only compared with the hour,
    // so 13 with AM fails. An h hour without a marker must be 1 to 12 and is kept as read.
    if (ampm >= 0) {
        if (hour12 && (hour < 1 || hour > 12)) return false;
        if (hour12)
            hour = hour % 12 + (ampm == 1 ? 12 : 0);
        else if ((ampm == 1) != (hour >= 12))
            return false;
    } else if (hour12 && (hour < 1 || hour > 12)) {
        return false;
    }
    auto d = TryCreate(year, month, day, hour, minute, second, frac, kind);
    if (!d) return false;
    out = offset ? FromOffsetTime(*d, *offset) : *d;
    return true;
}

} // namespace engine
