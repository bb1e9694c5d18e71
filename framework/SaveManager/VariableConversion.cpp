/*
 * Converts between typed values and the text form in which variables are stored. ToText writes a
 * value in its own kind, while ConvertToTagText first fits it to a variable's tag: text is read by
 * the Parse functions, and the numeric kinds mostly pass through AsNumber. Failures leave as
 * exceptions: FormatException for unreadable text, OverflowException for a number outside the
 * target's range, and InvalidCastException for pairs with no conversion, such as a date to a
 * number.
 */
#include "framework/SaveManager/VariableConversion.h"

#include "engine/core/Culture.h"

#include "framework/SaveManager/OverflowException.h"

#include <cmath>
#include <limits>

namespace fw {

namespace {

std::int64_t RoundToInt64(double v) {
    // The runtime rounds half to even when it changes a fraction into an integer.
    if (!std::isfinite(v) || v >= 9.2233720368547758e18 || v < -9.2233720368547758e18)
        throw OverflowException("value out of range for an integer");
    // In the default rounding mode ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<std::int64_t>(std::nearbyint(v));
}

std::int32_t ToInt32(std::int64_t v) {
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        throw OverflowException("value out of range for a 32-bit integer");
    return static_cast<std::int32_t>(v);
}

[[noreturn]] void InvalidCast(const char* from, const char* to) {
    throw InvalidCastException(std::string("a ") + from + " does not convert into a " + to);
}

// Each kind as a 64-bit float, or nullopt for a date (no numeric meaning).
std::optional<double> AsNumber(const VariableConversion::Simple& v) {
    if (auto p = std::get_if<std::int32_t>(&v)) return *p;
    if (auto p = std::get_if<float>(&v)) return *p;
    if (auto p = std::get_if<double>(&v)) return *p;
    if (auto p = std::get_if<std::int64_t>(&v)) return static_cast<double>(*p);
    if (auto p = std::get_if<bool>(&v)) return *p ? 1.0 : 0.0;
    // Text that is no number throws FormatException here instead of giving nullopt.
    if (auto p = std::get_if<std::string>(&v)) return VariableConversion::ParseDouble(*p);
    return std::nullopt;
}

} // namespace

void VariableConversion::ThrowOverflow() { throw OverflowException("value out of range for the integer type"); }

std::string VariableConversion::ToText(const Simple& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using U = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<U, std::string>)
                return v;
            else if constexpr (std::is_same_v<U, bool>)
                return engine::Culture::BoolToString(v);
            else if constexpr (std::is_same_v<U, engine::DateTime>)
                return v.ToString();
            else
                return engine::Culture::ToString(v);
        },
        value);
}

// Dates are turned away before AsNumber is dereferenced in each numeric case, because a date is
// the one kind for which it returns nullopt. A new case must keep that order.
std::string VariableConversion::ConvertToTagText(const Simple& value, TypeData tag) {
    const bool isDate = std::holds_alternative<engine::DateTime>(value);
    switch (tag) {
    case TypeData::String:
    case TypeData::Null: return ToText(value);
    case TypeData::DateTime:
        if (isDate) return ToText(value);
        if (auto s = std::get_if<std::string>(&value)) return ParseDateTime(*s).ToString();
        // InvalidCast never returns, so control cannot fall into the Bool case.
        InvalidCast("number", "date");
    case TypeData::Bool:
        if (isDate) InvalidCast("date", "boolean");
        if (auto s = std::get_if<std::string>(&value)) return engine::Culture::BoolToString(ParseBool(*s));
        // Any non-zero number is true, so 0.5 and -1 are true, and NaN is as well.
        return engine::Culture::BoolToString(*AsNumber(value) != 0.0);
    case TypeData::Int: {
        if (isDate) InvalidCast("date", "number");
        // Text must read as an integer, with no rounding step, whereas a double of 2.5 reaches the
        // last line of this case and is stored as 2.
        if (auto s = std::get_if<std::string>(&value)) return engine::Culture::ToString(ToInt32(ParseInt64(*s)));
        if (auto i = std::get_if<std::int64_t>(&value)) return engine::Culture::ToString(ToInt32(*i));
        return engine::Culture::ToString(ToInt32(RoundToInt64(*AsNumber(value))));
    }
    case TypeData::Float: {
        if (isDate) InvalidCast("date", "number");
        if (auto s = std::get_if<std::string>(&value)) return engine::Culture::ToString(ParseFloat(*s));
        double d = *AsNumber(value);
        // Only finite values are range-checked: 1e39 throws because a float ends near 3.4e38,
        // while infinity and NaN pass through to the cast.
        if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
            throw OverflowException("value out of range for a float");
        return engine::Culture::ToString(static_cast<float>(d));
    }
    case TypeData::Double:
        if (isDate) InvalidCast("date", "number");
        return engine::Culture::ToString(*AsNumber(value));
    }
    // Reached only for a tag value that matches none of the cases.
    InvalidCast("value", "type of this tag");
}

bool VariableConversion::ParseBool(std::string_view text) {
    bool out = false;
    if (!engine::Culture::TryParseBool(text, out)) throw FormatException("not a boolean: " + std::string(text));
    return out;
}

engine::DateTime VariableConversion::ParseDateTime(std::string_view text) {
    engine::DateTime out;
    if (!engine::DateTime::TryParse(text, out)) throw FormatException("not a date: " + std::string(text));
    return out;
}

float VariableConversion::ParseFloat(std::string_view text) {
    float out = 0;
    if (!engine::Culture::TryParseFloat(text, out)) throw FormatException("not a number: " + std::string(text));
    return out;
}

double VariableConversion::ParseDouble(std::string_view text) {
    double out = 0;
    if (!engine::Culture::TryParseDouble(text, out)) throw FormatException("not a number: " + std::string(text));
    return out;
}

std::int64_t VariableConversion::ParseInt64(std::string_view text) {
    std::int64_t out = 0;
    if (engine::Culture::TryParseInt64(text, out)) return out;
    // Tell a number too large apart from a text that is no integer at all.
    double d = 0;
    // Empty text starts as false and so ends as a format error. A long run of digits such as
    // 99999999999999999999 passes this test, reads as a double and is reported as overflow; 12a
    // fails on the letter and is a format error.
    bool digitsOnly = !text.empty();
    for (char c : text) digitsOnly = digitsOnly && ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == ' ');
    if (digitsOnly && engine::Culture::TryParseDouble(text, d)) ThrowOverflow();
    throw FormatException("not an integer: " + std::string(text));
}

} // namespace fw
