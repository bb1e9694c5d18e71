#pragma once
// The four needs; the member names form preference keys.
#include <array>
#include <string_view>

namespace game {

enum class eAxolotlStat { LOVE = 0, SLEEP = 1, FOOD = 2, CLEAN = 3 };

inline constexpr int eAxolotlStatCount = 4;

inline constexpr std::string_view EnumName(eAxolotlStat s) {
    constexpr std::array<std::string_view, eAxolotlStatCount> names{"LOVE", "SLEEP", "FOOD", "CLEAN"};
    const auto i = static_cast<int>(s);
    return i >= 0 && i < eAxolotlStatCount ? names[static_cast<std::size_t>(i)] : std::string_view{};
}

} // namespace game
