/*
 * Names the steps and turns each into its text. The values do not drive the play order: SHOW_CHILD
 * (17) leads straight to ENDTUTORIAL (19) in the step table.
 */
#pragma once
// The steps of the first tutorial, in order; the names are the analytics event names.
#include <array>
#include <string_view>

namespace game {

enum class eTutorialStep : int {
    INTRODUCTION = 0,
    AXOLOTL_DESCRIPTION = 1,
    PET_TUTORIAL = 2,
    PET_COMPLIMENT = 3,
    PET_FINISH = 4,
    FEED_TUTORIAL = 5,
    FEED_WAIT_FILL = 6,
    BAR_TUTORIAL = 7,
    BAR_TUTORIAL_2 = 8,
    GUNK_ACTIVATE = 9,
    SHOWER_TUTORIAL = 10,
    TURN_OFF_SHOWER = 11,
    TAP_EVOLUTION = 12,
    DISABLE_TAP_TUTORIAL = 13,
    SERPENT_REWARD_TUTORIAL = 14,
    PRESENT_EGG = 15,
    NEW_EGG_TUTORIAL = 16,
    SHOW_CHILD = 17,
    SHOW_CHILD_2 = 18,
    ENDTUTORIAL = 19,
};

// Must grow with the enum; it sizes the name table and bounds the lookup.
inline constexpr int eTutorialStepCount = 20;

inline constexpr std::string_view EnumName(eTutorialStep s) {
    // Indexed by the enum's value, so 6 gives FEED_WAIT_FILL. Too few names would still compile
    // and leave empty ones at the end.
    constexpr std::array<std::string_view, eTutorialStepCount> names{
        "INTRODUCTION",    "AXOLOTL_DESCRIPTION", "PET_TUTORIAL",  "PET_COMPLIMENT",       "PET_FINISH",
        "FEED_TUTORIAL",   "FEED_WAIT_FILL",      "BAR_TUTORIAL",  "BAR_TUTORIAL_2",       "GUNK_ACTIVATE",
        "SHOWER_TUTORIAL", "TURN_OFF_SHOWER",     "TAP_EVOLUTION", "DISABLE_TAP_TUTORIAL", "SERPENT_REWARD_TUTORIAL",
        "PRESENT_EGG",     "NEW_EGG_TUTORIAL",    "SHOW_CHILD",    "SHOW_CHILD_2",         "ENDTUTORIAL"};
    const auto i = static_cast<int>(s);
    // A value outside 0 to 19 gives an empty name.
    return i >= 0 && i < eTutorialStepCount ? names[static_cast<std::size_t>(i)] : std::string_view{};
}

} // namespace game
