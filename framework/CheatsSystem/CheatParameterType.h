#pragma once
// The parameter types a cheat may take, named as the QA service and the cheat JSON name them
// ("System.Int32", ...), and how each is read from text. Numbers and dates are read without the
// process locale. An enum parameter is offered by specialising CheatEnum for it: its values are
// read by name (ignoring case) or by number.
#include "engine/core/DateTime.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace fw {

// One parsed argument.
using CheatValue = std::variant<std::string, bool, float, int, double, engine::DateTime>;

template <class E>
struct CheatEnum; // { static constexpr std::string_view fullName; static std::span<const std::string_view> Names(); }

namespace cheat_types {
inline constexpr std::string_view kString = "System.String";
inline constexpr std::string_view kBoolean = "System.Boolean";
inline constexpr std::string_view kSingle = "System.Single";
inline constexpr std::string_view kInt32 = "System.Int32";
inline constexpr std::string_view kDouble = "System.Double";
inline constexpr std::string_view kDateTime = "System.DateTime";

// Reads `text` as the built-in type of that full name; nullopt when it does not read (or the
// type is none of them).
std::optional<CheatValue> Parse(std::string_view fullName, std::string_view text);
// The enum value named by `text` (a name, ignoring case, or its number), as its index.
std::optional<int> ParseEnum(std::span<const std::string_view> names, std::string_view text);
// The simple name after the last '.'.
std::string_view SimpleName(std::string_view fullName);
} // namespace cheat_types

// How one C++ parameter type is described and converted.
template <class T>
struct CheatParameterTraits {
    static_assert(std::is_enum_v<T>, "unsupported cheat parameter type");
    static std::string_view FullName() { return CheatEnum<T>::fullName; }
    static std::optional<CheatValue> Parse(std::string_view text) {
        auto index = cheat_types::ParseEnum(CheatEnum<T>::Names(), text);
        if (!index) return std::nullopt;
        return CheatValue{*index};
    }
    static T From(const CheatValue& v) { return static_cast<T>(std::get<int>(v)); }
};

#define MIRELOT_CHEAT_BUILTIN(Type, Name)                                                                              \
    template <>                                                                                                        \
    struct CheatParameterTraits<Type> {                                                                                \
        static std::string_view FullName() { return cheat_types::Name; }                                               \
        static std::optional<CheatValue> Parse(std::string_view text) {                                                \
            return cheat_types::Parse(cheat_types::Name, text);                                                        \
        }                                                                                                              \
        static Type From(const CheatValue& v) { return std::get<Type>(v); }                                            \
    };
MIRELOT_CHEAT_BUILTIN(std::string, kString)
MIRELOT_CHEAT_BUILTIN(bool, kBoolean)
MIRELOT_CHEAT_BUILTIN(float, kSingle)
MIRELOT_CHEAT_BUILTIN(int, kInt32)
MIRELOT_CHEAT_BUILTIN(double, kDouble)
MIRELOT_CHEAT_BUILTIN(engine::DateTime, kDateTime)
#undef MIRELOT_CHEAT_BUILTIN

} // namespace fw
