#pragma once
// The chest tutorial's steps; the names are the analytics event names.
#include <array>
#include <string_view>

namespace game {

enum class eChestTutotrialStep : int {
    TAP_TRAVEL_BUTTON = 0,
    WAITFOR_TRAVEL = 1,
    TAKE_TREASURE = 2,
    ENDTUTORIAL = 3,
};

inline constexpr std::string_view EnumName(eChestTutotrialStep s) {
    constexpr std::array<std::string_view, 4> names{"TAP_TRAVEL_BUTTON", "WAITFOR_TRAVEL", "TAKE_TREASURE",
                                                    "ENDTUTORIAL"};
    const auto i = static_cast<std::size_t>(s);
    return i < names.size() ? names[i] : std::string_view{};
}

} // namespace game
