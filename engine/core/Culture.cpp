/*
 * Turns numbers into text and back with '.' as the decimal point and ',' as the group separator,
 * whatever locale the process runs in. For formatting, a value becomes a Decimal, so that
 * rounding, padding and grouping work on decimal characters rather than on binary floats.
 * FormatStandard gets the pattern first, and FormatCustom takes what it refuses. Parsing trims the
 * text and checks its syntax before std::from_chars sees it, and writes the result only on
 * success.
 */
#include "engine/core/Culture.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace engine {

namespace {

// Plain ASCII tests, since the <cctype> functions answer by the current C locale.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Strips NUL characters as well as white space, so text from a zero-padded buffer still parses.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (IsSpace(s.front()) || s.front() == '\0')) s.remove_prefix(1);
    while (!s.empty() && (IsSpace(s.back()) || s.back() == '\0')) s.remove_suffix(1);
    return s;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// A decimal number 0.d1d2d3... x 10^scale; no leading or trailing zero digits (zero: empty).
struct Decimal {
    bool negative = false;
    std::string digits;
    // Position of the point, counted from the start of digits: 1234.5 is "12345" with scale 4,
    // 0.05 is "5" with scale -1, and 1200 is "12" with scale 4.
    int scale = 0;

    bool IsZero() const { return digits.empty(); }
    // Keeps the form unique, which IsZero() relies on: zero must have no digits. Otherwise scale
    // needs no change, because it counts from the front.
    void StripTrailingZeros() {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        if (digits.empty()) scale = 0;
    }
    // Keeps `decimals` digits after the point, rounding half away from zero.
    void RoundToDecimals(int decimals) {
        // Number of leading digits that survive. For 9.96 to one decimal, "996" with scale 1 keeps
        // 2. The 6 rounds up, both nines turn to 0, a 1 goes in front and scale becomes 2, which
        // after stripping leaves "1" with scale 2, or 10.
        int keep = scale + decimals;
        if (keep >= static_cast<int>(digits.size())) return;
        // The value is below a tenth of the last kept unit and cannot round up. With keep at
        // exactly 0 it still can: 0.05 to one decimal becomes 0.1.
        if (keep < 0) {
            digits.clear();
            scale = 0;
            return;
        }
        bool up = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            int k = keep - 1;
            while (k >= 0 && digits[static_cast<std::size_t>(k)] == '9') digits[static_cast<std::size_t>(k--)] = '0';
            if (k < 0) {
                digits.insert(digits.begin(), '1');
                ++scale;
            } else
                ++digits[static_cast<std::size_t>(k)];
        }
        StripTrailingZeros();
    }
};

// The digits and exponent of a scientific to_chars text ("-1.2345e+06").
Decimal FromScientific(std::string_view s) {
    Decimal d;
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') {
        d.negative = true;
        ++i;
    }
    for (; i < s.size() && s[i] != 'e'; ++i)
        if (IsDigit(s[i])) d.digits += s[i];
    int exp = 0;
    if (i < s.size()) std::from_chars(s.data() + i + 1 + (s[i + 1] == '+' ? 1 : 0), s.data() + s.size(), exp);
    std::size_t lead = d.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        d.digits.clear();
        return d;
    }
    d.digits.erase(0, lead);
    // Scientific form has one digit before the point and Decimal has none, hence the + 1:
    // 1.2345e+06 gives "12345" with scale 7.
    d.scale = exp + 1 - static_cast<int>(lead);
    d.StripTrailingZeros();
    return d;
}

// A precision above 0 asks for that many significant digits, and 0 asks for the shortest text that
// reads back as the same value. The - 1 is needed because to_chars counts only the digits after
// the point.
template <class F>
Decimal FromFloating(F v, int precision) {
    char buf[64];
    auto r = precision > 0 ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, precision - 1)
                           : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    return FromScientific(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
}

Decimal FromInteger(std::int64_t v) {
    Decimal d;
    d.negative = v < 0;
    // Negating in unsigned arithmetic also works for the smallest int64, whose magnitude does not
    // fit a signed one.
    std::uint64_t mag = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, mag);
    d.digits.assign(buf, r.ptr);
    d.scale = static_cast<int>(d.digits.size());
    d.StripTrailingZeros();
    if (d.digits.empty()) d.negative = false;
    return d;
}

// Picks plain or exponent form by scale. With a default of 7, 1E7 has scale 8 and prints as 1E+07,
// while 16777216 has eight digits of its own, which raises the limit to 8, and stays plain. At the
// small end 0.0001 (scale -3) stays plain and 0.00001 becomes 1E-05.
std::string GeneralText(const Decimal& d, int defaultPrecision) {
    if (d.IsZero()) return "0";
    std::string out = d.negative ? "-" : "";
    int n = static_cast<int>(d.digits.size());
    int maxDigits = n > defaultPrecision ? n : defaultPrecision;
    if (d.scale > maxDigits || d.scale < -3) {
        out += d.digits[0];
        if (n > 1) {
            out += '.';
            out.append(d.digits, 1);
        }
        int exp = d.scale - 1;
        out += exp < 0 ? "E-" : "E+";
        int mag = exp < 0 ? -exp : exp;
        if (mag < 10) out += '0';
        out += std::to_string(mag);
    } else if (d.scale <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.scale), '0');
        out += d.digits;
    } else if (d.scale >= n) {
        out += d.digits;
        out.append(static_cast<std::size_t>(d.scale - n), '0');
    } else {
        out.append(d.digits, 0, static_cast<std::size_t>(d.scale));
        out += '.';
        out.append(d.digits, static_cast<std::size_t>(d.scale));
    }
    return out;
}

template <class F>
std::string FloatingToString(F v, int defaultPrecision) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    if (v == 0) return "0";
    return GeneralText(FromFloating(v, 0), defaultPrecision);
}

// Integer digits of a rounded decimal ("" for a zero integer part).
std::string IntegerDigits(const Decimal& d) {
    if (d.scale <= 0) return "";
    std::string s = d.digits.substr(0, static_cast<std::size_t>(d.scale < static_cast<int>(d.digits.size())
                                                                    ? d.scale
                                                                    : static_cast<int>(d.digits.size())));
    // Puts back the zeros that stripping removed: "12" with scale 4 gives 1200.
    if (static_cast<int>(s.size()) < d.scale)
        s.append(static_cast<std::size_t>(d.scale - static_cast<int>(s.size())), '0');
    return s;
}

// Exactly `decimals` fraction digits of a rounded decimal.
std::string FractionDigits(const Decimal& d, int decimals) {
    std::string s;
    for (int k = 0; k < decimals; ++k) {
        // Negative for places between the point and the first stored digit: 0.05 has scale -1, so
        // k = 0 gives '0' and k = 1 gives '5'.
        int idx = d.scale + k;
        s += idx >= 0 && idx < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(idx)] : '0';
    }
    return s;
}

std::string Group(const std::string& intDigits) {
    std::string out;
    int n = static_cast<int>(intDigits.size());
    for (int i = 0; i < n; ++i) {
        out += intDigits[static_cast<std::size_t>(i)];
        // Counts the digits still to come, so groups line up from the right: 1234567 gets its
        // commas after the 1 and the 4.
        int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

// Standard "F", "N", "D", "G", "R" with an optional precision; false when not one of them.
bool FormatStandard(Decimal d, std::string_view pattern, int defaultPrecision, const std::string& general,
                    std::string& out) {
    if (pattern.empty()) {
        out = general;
        return true;
    }
    // Clears the ASCII case bit, so both cases are accepted. Digits and '#' then fall below 'A',
    // which sends patterns such as "0.00" on to FormatCustom.
    char kind = static_cast<char>(pattern[0] & ~0x20);
    if (kind < 'A' || kind > 'Z' || pattern.size() > 3) return false;
    int precision = -1;
    if (pattern.size() > 1) {
        precision = 0;
        for (char c : pattern.substr(1)) {
            if (!IsDigit(c)) return false;
            precision = precision * 10 + (c - '0');
        }
    }
    (void)defaultPrecision;
    switch (kind) {
    case 'G':
    case 'R': out = general; return true;
    case 'F':
    case 'N': {
        int decimals = precision < 0 ? 2 : precision;
        d.RoundToDecimals(decimals);
        std::string ip = IntegerDigits(d);
        if (ip.empty()) ip = "0";
        // Tested after rounding, so -0.001 with "F2" prints 0.00 without a sign.
        out = d.negative && !d.IsZero() ? "-" : "";
        out += kind == 'N' ? Group(ip) : ip;
        if (decimals > 0) {
            out += '.';
            out += FractionDigits(d, decimals);
        }
        return true;
    }
    case 'D': {
        d.RoundToDecimals(0);
        std::string ip = IntegerDigits(d);
        int width = precision < 0 ? 1 : precision;
        if (static_cast<int>(ip.size()) < width)
            ip.insert(0, static_cast<std::size_t>(width - static_cast<int>(ip.size())), '0');
        // The width covers digits only, as the sign is added after padding: -42 with "D5" gives
        // -00042.
        out = d.negative && !d.IsZero() ? "-" + ip : ip;
        return true;
    }
    default: return false;
    }
}

// One section of a custom pattern, split into its pieces.
struct Piece {
    enum Kind { Literal, IntDigit, FracDigit, Point } kind;
    std::string text;  // for literals
    bool zero = false; // '0' rather than '#'
};

// The counts are placeholders in the pattern; minInt and minFrac say how many digits must appear
// even when they are zero. "#,##0.0#" has counts 4 and 2, minimums 1 and 1, and grouping on.
struct Section {
    std::vector<Piece> pieces;
    int intCount = 0, fracCount = 0;
    int minInt = 0, minFrac = 0;
    bool grouping = false;
    int scaleShift = 0; // powers of ten from '%' and trailing ','
};

// Cuts at ';' except inside quotes or after a backslash. ParseSection reads quotes and escapes by
// the same rules, so the two must change together. At least one section comes back, even for an
// empty pattern, so FormatCustom can index the first without a check.
std::vector<std::string_view> SplitSections(std::string_view p) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        char c = p[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            continue;
        }
        if (c == ';') {
            out.push_back(p.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(p.substr(start));
    return out;
}

Section ParseSection(std::string_view p) {
    Section s;
    bool afterPoint = false;
    int pendingCommas = 0;
    int firstZeroInt = -1, lastZeroFrac = -1;
    auto literal = [&](std::string text) {
        if (!s.pieces.empty() && s.pieces.back().kind == Piece::Literal)
            s.pieces.back().text += text;
        else
            s.pieces.push_back({Piece::Literal, std::move(text)});
    };
    for (std::size_t i = 0; i < p.size(); ++i) {
        char c = p[i];
        if (c == '0' || c == '#') {
            if (!afterPoint) {
                // A comma means grouping only once another integer placeholder follows it. Commas
                // still pending at the point or at the end divide by 1000 each: "0,," shows
                // 12345678 as 12.
                if (pendingCommas > 0 && s.intCount > 0) s.grouping = true;
                pendingCommas = 0;
                if (c == '0' && firstZeroInt < 0) firstZeroInt = s.intCount;
                s.pieces.push_back({Piece::IntDigit, {}, c == '0'});
                ++s.intCount;
            } else {
                if (c == '0') lastZeroFrac = s.fracCount;
                s.pieces.push_back({Piece::FracDigit, {}, c == '0'});
                ++s.fracCount;
            }
        } else if (c == '.') {
            if (!afterPoint) {
                afterPoint = true;
                s.scaleShift -= 3 * pendingCommas;
                pendingCommas = 0;
                s.pieces.push_back({Piece::Point, {}});
            }
        } else if (c == ',') {
            if (!afterPoint && s.intCount > 0) ++pendingCommas;
        } else if (c == '%') {
            s.scaleShift += 2;
            literal("%");
        } else if (c == '\'' || c == '"') {
            std::string text;
            for (++i; i < p.size() && p[i] != c; ++i) text += p[i];
            literal(std::move(text));
        } else if (c == '\\') {
            if (i + 1 < p.size()) literal(std::string(1, p[++i]));
        } else {
            literal(std::string(1, c));
        }
    }
    if (!afterPoint) s.scaleShift -= 3 * pendingCommas;
    // Digits are required from the first '0' on, so a '#' after it counts too: "0##" gives 3. In
    // the fraction, places up to the last '0' are required.
    s.minInt = firstZeroInt < 0 ? 0 : s.intCount - firstZeroInt;
    s.minFrac = lastZeroFrac + 1;
    return s;
}

// The order of steps matters: the sign chooses the section, '%' and trailing commas scale the
// value before it is rounded, and only the rounded value decides on the zero section. With "0.0%",
// 0.256 goes from scale 0 to 2 and prints 25.6%.
std::string FormatCustom(Decimal d, std::string_view pattern) {
    std::vector<std::string_view> sections = SplitSections(pattern);
    bool negative = d.negative;
    std::size_t which = 0;
    // The second section shows the magnitude alone, so the pattern must supply its own sign: -5
    // with "0;(0)" gives (5). If that section is empty, the first is used with a minus in front.
    if (negative && sections.size() > 1 && !sections[1].empty()) which = 1;
    Section s = ParseSection(sections[which]);
    // Zero is left out because a scale of 2 without digits would make IntegerDigits return "00".
    if (!d.IsZero()) d.scale += s.scaleShift;
    d.RoundToDecimals(s.fracCount);
    // Also true for a value that rounding brought to zero, such as 0.004 with two fraction places.
    if (d.IsZero() && sections.size() > 2 && !sections[2].empty()) {
        s = ParseSection(sections[2]);
        which = 2;
    }
    std::string ip = IntegerDigits(d);
    if (static_cast<int>(ip.size()) < s.minInt)
        ip.insert(0, static_cast<std::size_t>(s.minInt - static_cast<int>(ip.size())), '0');
    std::string fp = FractionDigits(d, s.fracCount);
    while (static_cast<int>(fp.size()) > s.minFrac && fp.back() == '0') fp.pop_back();

    std::string out;
    if (negative && !d.IsZero() && which == 0) out += '-';
    int n = static_cast<int>(ip.size());
    int placeholder = 0, fracIndex = 0;
    auto emitDigit = [&](int posFromRight) {
        out += ip[static_cast<std::size_t>(n - 1 - posFromRight)];
        if (s.grouping && posFromRight > 0 && posFromRight % 3 == 0) out += ',';
    };
    for (const Piece& piece : s.pieces) {
        switch (piece.kind) {
        case Piece::Literal: out += piece.text; break;
        case Piece::IntDigit: {
            // The place this placeholder stands for, with units as 0. The first placeholder also
            // writes the higher digits that the pattern has no room for: 1234567 with "#,##0"
            // starts at place 3, so places 6 to 4 go out first. A place at or past n writes
            // nothing, which is how an unused '#' stays blank.
            int pos = s.intCount - 1 - placeholder;
            if (placeholder == 0)
                for (int extra = n - 1; extra > pos; --extra) emitDigit(extra); // digits beyond the placeholders
            if (pos < n) emitDigit(pos);
            ++placeholder;
            break;
        }
        case Piece::Point:
            // With no placeholder before the point, the whole integer part goes out here: 12.5
            // with ".00" prints 12.50.
            if (s.intCount == 0)
                for (int pos = n - 1; pos >= 0; --pos) emitDigit(pos); // no integer placeholders
            if (!fp.empty()) out += '.';
            break;
        case Piece::FracDigit:
            if (fracIndex < static_cast<int>(fp.size())) out += fp[static_cast<std::size_t>(fracIndex)];
            ++fracIndex;
            break;
        }
    }
    if (s.intCount == 0 && s.fracCount == 0 && n > 0 && s.pieces.size() == 1) {
        // A pattern without placeholders still shows the number after its literals.
        for (int pos = n - 1; pos >= 0; --pos) emitDigit(pos);
    }
    return out;
}

template <class F>
std::string FormatFloating(F v, std::string_view pattern, int precision) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    // Cutting to 7 or 15 significant digits hides the binary error before decimal rounding: the
    // double 1.005 is stored slightly below that value, yet it becomes "1005" and "F2" gives 1.01.
    Decimal d = v == 0 ? Decimal{} : FromFloating(v, precision);
    std::string out;
    if (FormatStandard(d, pattern, precision, FloatingToString(v, precision), out)) return out;
    return FormatCustom(d, pattern);
}

// Checks the runtime's float syntax and copies it without group separators and '+' signs.
bool CleanFloatText(std::string_view s, std::string& clean, bool& negative, bool& hasExponent, bool& negativeExponent) {
    std::size_t i = 0;
    negative = hasExponent = negativeExponent = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (negative) clean += '-';
    int mantissaDigits = 0;
    bool sawIntDigit = false;
    // Separators may stand anywhere after the first integer digit and are not held to groups of
    // three, so "1,2" reads as 12.
    while (i < s.size() && (IsDigit(s[i]) || (s[i] == ',' && sawIntDigit))) {
        if (s[i] != ',') {
            clean += s[i];
            ++mantissaDigits;
            sawIntDigit = true;
        }
        ++i;
    }
    if (i < s.size() && s[i] == '.') {
        clean += s[i++];
        while (i < s.size() && IsDigit(s[i])) {
            clean += s[i++];
            ++mantissaDigits;
        }
    }
    // One digit on either side of the point is enough: ".5" and "5." pass, a lone "." does not.
    if (mantissaDigits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        hasExponent = true;
        clean += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            negativeExponent = s[i] == '-';
            if (negativeExponent) clean += '-';
            ++i;
        }
        std::size_t start = i;
        while (i < s.size() && IsDigit(s[i])) clean += s[i++];
        if (i == start) return false;
    }
    return i == s.size();
}

template <class F>
bool ParseFloating(std::string_view text, F& out) {
    std::string_view s = Trim(text);
    // The sign is split off only to compare the words. It picks which infinity results and has no
    // effect on NaN; CleanFloatText gets s with the sign still on.
    std::string_view body = s;
    bool neg = false;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        neg = body[0] == '-';
        body.remove_prefix(1);
    }
    if (EqualsIgnoreCase(body, "nan")) {
        out = std::numeric_limits<F>::quiet_NaN();
        return true;
    }
    if (EqualsIgnoreCase(body, "infinity")) {
        out = neg ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
        return true;
    }
    std::string clean;
    bool negative, hasExp, negExp;
    if (!CleanFloatText(s, clean, negative, hasExp, negExp)) return false;
    F v{};
    auto r = std::from_chars(clean.data(), clean.data() + clean.size(), v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Too large becomes an infinity, too small zero, as the runtime reads them.
        bool tiny = hasExp && negExp;
        v = tiny ? F(0) : std::numeric_limits<F>::infinity();
        if (negative) v = -v;
    } else if (r.ec != std::errc() || r.ptr != clean.data() + clean.size()) {
        return false;
    }
    out = v;
    return true;
}

template <class I>
bool ParseInteger(std::string_view text, I& out) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return false;
    for (char c : s)
        if (!IsDigit(c)) return false;
    std::uint64_t mag = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), mag);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    constexpr std::uint64_t maxPos = static_cast<std::uint64_t>(std::numeric_limits<I>::max());
    // The negative side reaches one further: for int, 2147483648 is refused and -2147483648
    // accepted. That value comes from min() because its magnitude has no positive form in I.
    if (negative) {
        if (mag > maxPos + 1) return false;
        out = mag == maxPos + 1 ? std::numeric_limits<I>::min() : static_cast<I>(-static_cast<I>(mag));
    } else {
        if (mag > maxPos) return false;
        out = static_cast<I>(mag);
    }
    return true;
}

} // namespace

// The second argument is the digit count above which exponent form starts, not a rounding: 1E7
// prints as 10000000 from a double and as 1E+07 from a float.
std::string Culture::ToString(double v) { return FloatingToString(v, 15); }
std::string Culture::ToString(float v) { return FloatingToString(v, 7); }
std::string Culture::ToString(int v) { return std::to_string(v); }
std::string Culture::ToString(std::int64_t v) { return std::to_string(v); }

std::string Culture::FormatNumber(double v, std::string_view pattern) { return FormatFloating(v, pattern, 15); }
std::string Culture::FormatNumber(float v, std::string_view pattern) { return FormatFloating(v, pattern, 7); }
std::string Culture::FormatNumber(int v, std::string_view pattern) {
    return FormatNumber(static_cast<std::int64_t>(v), pattern);
}
std::string Culture::FormatNumber(std::int64_t v, std::string_view pattern) {
    // Works from the integer's own digits and never through a double, so all 19 digits of a large
    // value survive.
    Decimal d = FromInteger(v);
    std::string out;
    if (FormatStandard(d, pattern, 19, std::to_string(v), out)) return out;
    return FormatCustom(d, pattern);
}

bool Culture::TryParseDouble(std::string_view text, double& out) { return ParseFloating(text, out); }
bool Culture::TryParseFloat(std::string_view text, float& out) { return ParseFloating(text, out); }
bool Culture::TryParseInt(std::string_view text, int& out) { return ParseInteger(text, out); }
bool Culture::TryParseInt64(std::string_view text, std::int64_t& out) { return ParseInteger(text, out); }

// Takes the two words in any case; other text, such as "1" or "yes", returns false and leaves out
// unchanged.
bool Culture::TryParseBool(std::string_view text, bool& out) {
    std::string_view s = Trim(text);
    if (EqualsIgnoreCase(s, "true")) {
        out = true;
        return true;
    }
    if (EqualsIgnoreCase(s, "false")) {
        out = false;
        return true;
    }
    return false;
}

} // namespace engine
