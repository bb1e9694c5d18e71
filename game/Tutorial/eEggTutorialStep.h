#pragma once
// The egg market's tutorial steps; the names are the analytics event names.
#include <array>
#include <string_view>

namespace game {

enum class eEggTutorialStep : int {
    INTRODUCTION = 0,
    PURCHASE = 1,
    ENDTUTORIAL = 2,
};

inline constexpr std::string_view EnumName(eEggTutorialStep s) {
    constexpr std::array<std::string_view, 3> names{"INTRODUCTION", "PURCHASE", "ENDTUTORIAL"};
    const auto i = static_cast<std::size_t>(s);
    return i < names.size() ? names[i] : std::string_view{};
}

} // namespace game
