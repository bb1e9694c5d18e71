/*
 * Reads argument text into the CheatValue alternative that belongs to a type name, or into an
 * index for enums. Text that does not read gives nullopt rather than an exception, which Invoke
 * turns into a refusal.
 */
#include "framework/CheatsSystem/CheatParameterType.h"

#include "engine/core/Culture.h"

#include <cctype>

namespace fw::cheat_types {
namespace {

// Compares byte by byte. The casts matter because std::tolower is undefined for negative char
// values other than EOF.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

std::optional<CheatValue> Parse(std::string_view fullName, std::string_view text) {
    // Text is taken as it stands, so a string argument cannot fail, even when empty.
    if (fullName == kString) return CheatValue{std::string(text)};
    if (fullName == kBoolean) {
        bool b = false;
        if (engine::Culture::TryParseBool(text, b)) return CheatValue{b};
    } else if (fullName == kSingle) {
        float f = 0.f;
        if (engine::Culture::TryParseFloat(text, f)) return CheatValue{f};
    } else if (fullName == kInt32) {
        int i = 0;
        if (engine::Culture::TryParseInt(text, i)) return CheatValue{i};
    } else if (fullName == kDouble) {
        double d = 0.0;
        if (engine::Culture::TryParseDouble(text, d)) return CheatValue{d};
    } else if (fullName == kDateTime) {
        engine::DateTime t;
        if (engine::DateTime::TryParse(text, t)) return CheatValue{t};
    }
    return std::nullopt;
}

// Names are tried before numbers. With the names Easy and Hard, "hard" and "1" both give 1, while
// "2" and "-1" give nullopt. The index is later cast straight to the enum, so Names() must follow
// the enumerators' values from 0.
std::optional<int> ParseEnum(std::span<const std::string_view> names, std::string_view text) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (EqualsIgnoreCase(names[i], text)) return static_cast<int>(i);
    int n = 0;
    if (engine::Culture::TryParseInt(text, n) && n >= 0 && static_cast<std::size_t>(n) < names.size()) return n;
    return std::nullopt;
}

// The result is a view into `fullName` and lives no longer than that text. A name without a dot
// comes back whole.
std::string_view SimpleName(std::string_view fullName) {
    auto dot = fullName.rfind('.');
    return dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
}

} // namespace fw::cheat_types
