#pragma once
// The steps of the first tutorial, in order.
namespace game {

enum class eTutorialStep {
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

} // namespace game
