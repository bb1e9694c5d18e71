/*
 * Pins down how numbers and booleans turn into text and back, with a point as decimal separator
 * whatever the process locale. Two tables drive the tests: one maps a value and pattern to its
 * text, the other a value to the shortest text that reads back as the same number. The
 * GermanLocale fixture runs both tables again with comma punctuation installed. The number parsing
 * tests preset the output variable to catch a refused text that still writes to it.
 */
#include "engine/core/Culture.h"

#include <clocale>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <locale>
#include <random>
#include <string>

using engine::Culture;

namespace {
// A German-style number punctuation, installed whether or not the system has de_DE.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

class GermanLocale : public ::testing::Test {
protected:
    void SetUp() override {
        // The returned text belongs to the C library and a later setlocale may overwrite it, so it
        // is copied.
        previousC_ = std::setlocale(LC_ALL, nullptr);
        // The new locale owns the facet and deletes it with its last copy. It has no name, so the
        // C locale needs its own call below.
        previous_ = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
        std::setlocale(LC_ALL, "de_DE.UTF-8"); // may be missing; the facet above still applies
    }
    void TearDown() override {
        // The C++ locale goes back first: restoring a named one also sets the C locale, which the
        // second call then puts to its exact earlier setting.
        std::locale::global(previous_);
        std::setlocale(LC_ALL, previousC_.c_str());
    }

private:
    std::locale previous_;
    std::string previousC_;
};

struct FormatCase {
    double value;
    const char* pattern;
    const char* text;
};
// Halves round away from zero on the decimal digits, not on the binary value: 1.005 is stored
// slightly too low, yet gives 1.01. A negative value that rounds to zero loses its minus sign. A
// comma after the last digit place divides by a thousand, so 1234567 becomes 1234.567 and then
// 1,235. Semicolons separate the forms for positive, negative and zero; the negative form writes
// its own sign, hence (5).
const FormatCase kFormats[] = {
    {1.5, "0", "2"},
    {2.5, "0", "3"},
    {-2.5, "0", "-3"},
    {1.25, "0.0", "1.3"},
    {0.125, "0.00", "0.13"},
    {1.005, "0.00", "1.01"},
    {3.14159, "0.00", "3.14"},
    {2, "0.0", "2.0"},
    {2, "0.#", "2"},
    {2.25, "0.#", "2.3"},
    {2.5, "0.##", "2.5"},
    {0.001, "0.##", "0"},
    {-0.001, "0.00", "0.00"},
    {1234567.891, "#,##0", "1,234,568"},
    {1234567, "###,###", "1,234,567"},
    {12, "###,###", "12"},
    {0, "###,###", ""},
    {0, "#", ""},
    {7, "00", "07"},
    {123, "00", "123"},
    {5, "000", "005"},
    {0.5, "#.##", ".5"},
    {0.256, "0%", "26%"},
    {1234567, "#,##0,", "1,235"},
    {-5, "0;(0)", "(5)"},
    {5, "0;(0)", "5"},
    {0, "0;(0);zero", "zero"},
    {3, "'x'0", "x3"},
    {1.5, ".00", "1.50"},
    {7, "F1", "7.0"},
    {2.25, "F1", "2.3"},
    {-2.25, "F1", "-2.3"},
    {1.005, "F2", "1.01"},
    {1234.5, "N0", "1,235"},
    {1234.5, "N1", "1,234.5"},
    {-1234.5, "N", "-1,234.50"},
    {7, "D2", "07"},
    {-7, "D3", "-007"},
    {1.5, "G", "1.5"},
    {1e20, "0", "100000000000000000000"},
};

struct ShortestCase {
    double value;
    const char* text;
};
// Plain digits reach down to 0.0001; 1E-05 and 1E+15 already take the exponent form, with at least
// two exponent digits. Negative zero loses its sign but still compares equal to the 0 that is read
// back.
const ShortestCase kShortest[] = {
    {1.5, "1.5"},
    {2.0, "2"},
    {-3.0, "-3"},
    {0.1, "0.1"},
    {0.1 + 0.2, "0.30000000000000004"},
    {1e-7, "1E-07"},
    {1e-5, "1E-05"},
    {0.0001, "0.0001"},
    {1e14, "100000000000000"},
    {1e15, "1E+15"},
    {1.5e300, "1.5E+300"},
    {123456.789, "123456.789"},
    {-0.0, "0"},
    {12345678901234567890.0, "1.2345678901234567E+19"},
};
} // namespace

TEST(Culture, ShortestRoundTripText) {
    for (const ShortestCase& c : kShortest) {
        EXPECT_EQ(Culture::ToString(c.value), c.text) << c.text;
        double back = 0;
        ASSERT_TRUE(Culture::TryParseDouble(Culture::ToString(c.value), back)) << c.text;
        EXPECT_EQ(back, c.value);
    }
    EXPECT_EQ(Culture::ToString(0.1f), "0.1");
    EXPECT_EQ(Culture::ToString(1.0f / 3.0f), "0.33333334");
    // Both numbers have eight digits before the point, but 1e7 has a single significant digit and
    // takes the exponent form, while 12345678 needs all eight.
    EXPECT_EQ(Culture::ToString(1e7f), "1E+07");
    EXPECT_EQ(Culture::ToString(12345678.f), "12345678");
    EXPECT_EQ(Culture::ToString(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(Culture::ToString(-std::numeric_limits<double>::infinity()), "-Infinity");
    EXPECT_EQ(Culture::ToString(42), "42");
}

TEST(Culture, NumericPatterns) {
    for (const FormatCase& c : kFormats)
        EXPECT_EQ(Culture::FormatNumber(c.value, c.pattern), c.text) << c.value << " with " << c.pattern;
    EXPECT_EQ(Culture::FormatNumber(5, "00"), "05");
    EXPECT_EQ(Culture::FormatNumber(std::int64_t{1234567}, "#,##0"), "1,234,567");
    EXPECT_EQ(Culture::FormatNumber(42, "D4"), "0042");
    EXPECT_EQ(Culture::FormatNumber(0.1f, "0.0000000000"), "0.1000000000"); // a float has seven digits
    EXPECT_EQ(Culture::FormatFloat(2.45, "0.0"), "2.5");
}

TEST(Culture, ParsesNumbers) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // A number out of range is not a failure: 1e400 becomes infinity and 1e-400 becomes 0. A comma
    // is accepted between digits, but not at the start.
    const Case cases[] = {
        {"1.5", true, 1.5},          {"  -2.25 ", true, -2.25}, {"+3", true, 3},
        {".5", true, 0.5},           {"5.", true, 5},           {"1e3", true, 1000},
        {"1.5E-2", true, 0.015},     {"1,000.5", true, 1000.5}, {"1e400", true, INFINITY},
        {"-1e400", true, -INFINITY}, {"1e-400", true, 0},       {"", false, 0},
        {"abc", false, 0},           {"1.5x", false, 0},        {",5", false, 0},
        {"1..5", false, 0},          {"--1", false, 0},         {"1e", false, 0},
        {"0x10", false, 0},          {"inf", false, 0},         {"- 1", false, 0},
    };
    for (const Case& c : cases) {
        double d = 99;
        EXPECT_EQ(Culture::TryParseDouble(c.text, d), c.ok) << c.text;
        EXPECT_EQ(d, c.ok ? c.value : 99) << c.text;
    }
    double nan = 0;
    EXPECT_TRUE(Culture::TryParseDouble("NaN", nan));
    EXPECT_TRUE(std::isnan(nan));
    float f = 0;
    EXPECT_TRUE(Culture::TryParseFloat("0.1", f));
    EXPECT_EQ(f, 0.1f);
    // 1e39 fits a double but is past the float range of about 3.4e38.
    EXPECT_TRUE(Culture::TryParseFloat("1e39", f));
    EXPECT_TRUE(std::isinf(f));
}

TEST(Culture, ParsesIntegers) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // Both ends of the int range are accepted and one step beyond is refused, not wrapped. The
    // minimum is written as a subtraction because 2147483648 itself does not fit an int.
    const Case cases[] = {
        {"42", true, 42},
        {" -7 ", true, -7},
        {"+8", true, 8},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"1.0", false, 0},
        {"1e3", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"+-1", false, 0},
        {"12a", false, 0},
        {"1 2", false, 0},
        {"99999999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        int v = 5;
        EXPECT_EQ(Culture::TryParseInt(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : 5) << c.text;
    }
    std::int64_t big = 0;
    EXPECT_TRUE(Culture::TryParseInt64("-9223372036854775808", big));
    EXPECT_EQ(big, std::numeric_limits<std::int64_t>::min());
    EXPECT_FALSE(Culture::TryParseInt64("9223372036854775808", big));
}

TEST(Culture, Booleans) {
    EXPECT_EQ(Culture::BoolToString(true), "True");
    EXPECT_EQ(Culture::BoolToString(false), "False");
    bool b = false;
    EXPECT_TRUE(Culture::TryParseBool(" TRUE ", b));
    EXPECT_TRUE(b);
    EXPECT_TRUE(Culture::TryParseBool("false", b));
    EXPECT_FALSE(b);
    EXPECT_FALSE(Culture::TryParseBool("yes", b));
    EXPECT_FALSE(Culture::TryParseBool("1", b));
}

// A conversion that followed the locale would print 1,5 here, or stop reading 1.5 at the point.
TEST_F(GermanLocale, TextsDoNotFollowTheProcessLocale) {
    for (const ShortestCase& c : kShortest) EXPECT_EQ(Culture::ToString(c.value), c.text);
    for (const FormatCase& c : kFormats) EXPECT_EQ(Culture::FormatNumber(c.value, c.pattern), c.text) << c.pattern;
    double d = 0;
    EXPECT_TRUE(Culture::TryParseDouble("1.5", d));
    EXPECT_EQ(d, 1.5);
    float f = 0;
    EXPECT_TRUE(Culture::TryParseFloat("2.25", f));
    EXPECT_EQ(f, 2.25f);
}

TEST(Culture, ShortestTextReadsBackExactlyForAnyValue) {
    // A fixed seed repeats the same values on each run. Raw bits spread over the whole exponent
    // range, which hand-picked decimals would hardly reach.
    std::mt19937_64 bits(3);
    for (int i = 0; i < 20000; ++i) {
        std::uint64_t raw = bits();
        double d;
        std::memcpy(&d, &raw, sizeof d);
        if (!std::isfinite(d)) continue;
        double back = 0;
        ASSERT_TRUE(Culture::TryParseDouble(Culture::ToString(d), back)) << Culture::ToString(d);
        ASSERT_EQ(back, d == 0 ? 0.0 : d) << Culture::ToString(d);
        float f = static_cast<float>(d);
        float fb = 0;
        // A finite double such as 1e300 becomes infinite as a float, so the float half is skipped
        // for it.
        if (!std::isfinite(f)) continue;
        ASSERT_TRUE(Culture::TryParseFloat(Culture::ToString(f), fb)) << Culture::ToString(f);
        ASSERT_EQ(fb, f) << Culture::ToString(f);
    }
}
