#pragma once
// The pet's animator controller. Two layers: the mood layer moves the "Model" child (idle bob,
// happy bounce, sad droop, sleep, wash shake, love wiggle, evolution pulse, swimming, dancing) and
// the action layer plays one-shots on "Model/Action" (tap squash, eating, no, egg tap, minigame
// reactions), so a tap still squashes a sleeping pet. The age bodies hang below "Model/Action".
#include "engine/anim/AnimatorController.h"

#include <array>
#include <memory>
#include <string_view>

namespace content::anim {

struct PetAnimator {
    static constexpr std::string_view moodPath = "Model";
    static constexpr std::string_view actionPath = "Model/Action";

    // The care triggers and the minigames' reactions.
    static constexpr std::array<std::string_view, 11> triggers{"Tap",        "Eat",        "No",        "Egg Tap",
                                                               "Shock",      "Bubble Pop", "Celebrate", "DanceUp",
                                                               "DanceRight", "DanceDown",  "DanceLeft"};
    // Mood flags, highest priority first: a mood shows only while every flag above it is off.
    static constexpr std::array<std::string_view, 13> moodFlags{"Evolve", "Evolve 0",      "Sleep",  "Wash", "Love",
                                                                "Dance",  "Amazd Sadness", "Hungry", "Sad",  "sad",
                                                                "Happy",  "happy",         "Move Y+"};
    // Set by the movement when the pet stands; the idle state is what shows without a mood.
    static constexpr std::string_view idleFlag = "Idle";
    static constexpr std::string_view idleState = "Idle";
    static constexpr std::string_view noActionState = "None";

    // The state a mood flag shows.
    static std::string_view StateOf(std::string_view flag);

    static std::shared_ptr<engine::AnimatorController> Create();
};

} // namespace content::anim
