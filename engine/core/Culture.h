#pragma once
// Number and boolean texts of the game's culture (the invariant one: "." decimal point, ","
// group separator), independent of the process locale: a German desktop changes nothing.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Culture {
public:
    // Shortest text that reads back to the same value, in the runtime's general form: integers
    // without ".0" (2 -> "2"), exponents beyond 15 digits (7 for float) or below 1E-04 as
    // "1E+15" / "1E-05"; "NaN", "Infinity", "-Infinity". Negative zero prints "0".
    static std::string ToString(double v);
    static std::string ToString(float v);
    static std::string ToString(int v);
    static std::string ToString(std::int64_t v);

    // A numeric format: standard "F<n>", "N<n>", "D<n>", "G"/"R" (as ToString) or a custom
    // pattern of '0' and '#' placeholders, '.', ',' (grouping, or /1000 just before the point),
    // '%', quoted literals, '\' escapes and up to three ';' sections. Rounds half away from zero
    // on the value's 15 significant digits (7 for float); a result that rounds to zero loses
    // its minus sign.
    static std::string FormatNumber(double v, std::string_view pattern);
    static std::string FormatNumber(float v, std::string_view pattern);
    static std::string FormatNumber(int v, std::string_view pattern);
    static std::string FormatNumber(std::int64_t v, std::string_view pattern);
    static std::string FormatFloat(double v, std::string_view pattern) { return FormatNumber(v, pattern); }

    // Optional surrounding white space, optional sign, digits with optional "," groups in the
    // integer part, optional fraction and exponent; "NaN"/"Infinity" (any case). Overflow gives
    // an infinity, as the runtime does. `out` is untouched on failure.
    static bool TryParseDouble(std::string_view text, double& out);
    static bool TryParseFloat(std::string_view text, float& out);
    // Optional surrounding white space and sign, then digits only; overflow fails.
    static bool TryParseInt(std::string_view text, int& out);
    static bool TryParseInt64(std::string_view text, std::int64_t& out);

    static std::string BoolToString(bool v) { return v ? "True" : "False"; }
    // "true"/"false" in any case, surrounding white space allowed.
    static bool TryParseBool(std::string_view text, bool& out);
};

} // namespace engine
