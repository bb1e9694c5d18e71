#pragma once
// Conversions between saved texts and typed values, with the runtime's rules for the six
// simple kinds: culture texts ("." decimal point, "True"/"False", the general date form), exact
// parsing that reports a format error, and kind-to-kind changes that report an invalid cast
// (a date into a number) or an overflow. Numbers never go through the process locale.
#include "engine/core/DateTime.h"
#include "engine/json/Json.h"

#include "framework/SaveManager/FormatException.h"
#include "framework/SaveManager/InvalidCastException.h"
#include "framework/SaveManager/PersistentTypeData.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace fw {

class VariableConversion {
public:
    // A value of one of the simple kinds (64-bit integers stand for the other integer types).
    using Simple = std::variant<std::int32_t, float, std::string, bool, engine::DateTime, double, std::int64_t>;

    template <class T>
    static constexpr bool IsSimple() {
        using U = std::remove_cvref_t<T>;
        return std::is_arithmetic_v<U> || std::is_same_v<U, std::string> || std::is_same_v<U, engine::DateTime>;
    }

    // T has a default and reads from record JSON.
    template <class T>
    static constexpr bool IsJsonReadable() {
        return std::is_default_constructible_v<T> && requires(const engine::Json& j, T& t) { j.get_to(t); };
    }

    // The culture text of a simple value.
    static std::string ToText(const Simple& value);
    template <class T>
    static std::string ToText(const T& value) {
        return ToText(ToSimple(value));
    }

    // Changes a simple value into the value type of `tag` (Null: text) and returns its text.
    // Throws InvalidCastException, FormatException or OverflowException.
    static std::string ConvertToTagText(const Simple& value, TypeData tag);

    // Reads a text as T. Throws FormatException (or OverflowException) for a text that does not
    // read, InvalidCastException for a T that no text converts into.
    template <class T>
    static T FromText(std::string_view text) {
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<U, std::string>)
            return std::string(text);
        else if constexpr (std::is_same_v<U, bool>)
            return ParseBool(text);
        else if constexpr (std::is_same_v<U, engine::DateTime>)
            return ParseDateTime(text);
        else if constexpr (std::is_same_v<U, float>)
            return ParseFloat(text);
        else if constexpr (std::is_same_v<U, double>)
            return ParseDouble(text);
        else if constexpr (std::is_integral_v<U>)
            return NarrowInteger<U>(ParseInt64(text));
        else
            throw InvalidCastException("a text does not convert into this type");
    }

    // Reads a record JSON text into T, starting from T{}. Throws FormatException.
    template <class T>
    static T FromJsonText(std::string_view text) {
        T out{};
        auto parsed = engine::ParseJson(text);
        if (!parsed.ok() || !engine::TryReadJson(parsed.value, out))
            throw FormatException("not a record of this type: " + std::string(text));
        return out;
    }

    template <class T>
    static Simple ToSimple(const T& value) {
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<U, bool> || std::is_same_v<U, float> || std::is_same_v<U, double> ||
                      std::is_same_v<U, std::int32_t> || std::is_same_v<U, std::string> ||
                      std::is_same_v<U, engine::DateTime>)
            return Simple(value);
        else if constexpr (std::is_floating_point_v<U>)
            return Simple(static_cast<double>(value));
        else if constexpr (std::is_integral_v<U>)
            return Simple(static_cast<std::int64_t>(value));
        else
            static_assert(IsSimple<T>(), "not a simple kind");
    }

    static bool ParseBool(std::string_view text);
    static engine::DateTime ParseDateTime(std::string_view text);
    static float ParseFloat(std::string_view text);
    static double ParseDouble(std::string_view text);
    static std::int64_t ParseInt64(std::string_view text);

private:
    template <class U>
    static U NarrowInteger(std::int64_t v) {
        if (v < static_cast<std::int64_t>(std::numeric_limits<U>::min()) ||
            (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<U>::max())))
            ThrowOverflow();
        return static_cast<U>(v);
    }
    [[noreturn]] static void ThrowOverflow();
};

} // namespace fw
