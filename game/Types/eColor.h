/*
 * Numbers the body colours and turns a number into its name through a table in the same order.
 */
#pragma once
// The nine body colours an axolotl type is made of.
#include <array>
#include <string>
#include <string_view>

namespace game {

enum class eColor {
    Blue = 0,
    Brown = 1,
    Green = 2,
    Orange = 3,
    Pink = 4,
    Purple = 5,
    Red = 6,
    Teal = 7,
    Yellow = 8,
};

inline constexpr int eColorCount = 9;

inline constexpr std::array<std::string_view, eColorCount> eColorNames{
    "Blue", "Brown", "Green", "Orange", "Pink", "Purple", "Red", "Teal", "Yellow",
};

inline std::string EnumName(eColor color) {
    const int i = static_cast<int>(color);
    // The range check keeps the lookup inside the table: 7 gives "Teal", 9 gives "9".
    if (i >= 0 && i < eColorCount) return std::string(eColorNames[static_cast<std::size_t>(i)]);
    return std::to_string(i);
}

} // namespace game
