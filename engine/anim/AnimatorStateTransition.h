#pragma once
// A transition between states of a layer, from a named state or from Any State (empty source).
// All conditions must hold. With an exit time it can only fire once the source state reached
// that normalized time; with an exit time and no conditions it fires there on its own (a one-shot
// returning to idle). Triggers among its conditions are consumed when it fires.
//
// The model switches states at once; `duration` (seconds) is only reported: the animator reads
// as in transition for that long after the switch.
#include "engine/anim/AnimatorCondition.h"

#include <string>
#include <vector>

namespace engine {

class AnimatorStateTransition {
public:
    std::string sourceState; // empty: Any State
    std::string destinationState;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f;
    float duration = 0.f;
    bool canTransitionToSelf = true; // Any State transitions only

    bool isAnyState() const { return sourceState.empty(); }

    // Builder forms, chained: AddTransition("Idle", "Happy").When("Happy").
    // Bool or trigger set (If) or not set (IfNot).
    AnimatorStateTransition& When(const std::string& parameter, bool value = true) {
        conditions.push_back({value ? AnimatorConditionMode::If : AnimatorConditionMode::IfNot, parameter, 0.f});
        return *this;
    }
    AnimatorStateTransition& WhenNot(const std::string& parameter) { return When(parameter, false); }
    AnimatorStateTransition& Greater(const std::string& parameter, float threshold) {
        return Add(AnimatorConditionMode::Greater, parameter, threshold);
    }
    AnimatorStateTransition& Less(const std::string& parameter, float threshold) {
        return Add(AnimatorConditionMode::Less, parameter, threshold);
    }
    AnimatorStateTransition& Equals(const std::string& parameter, float threshold) {
        return Add(AnimatorConditionMode::Equals, parameter, threshold);
    }
    AnimatorStateTransition& NotEqual(const std::string& parameter, float threshold) {
        return Add(AnimatorConditionMode::NotEqual, parameter, threshold);
    }
    AnimatorStateTransition& ExitTime(float normalizedTime) {
        hasExitTime = true;
        exitTime = normalizedTime;
        return *this;
    }
    AnimatorStateTransition& Duration(float seconds) {
        duration = seconds;
        return *this;
    }
    AnimatorStateTransition& ToSelf(bool allowed) {
        canTransitionToSelf = allowed;
        return *this;
    }

private:
    AnimatorStateTransition& Add(AnimatorConditionMode mode, const std::string& parameter, float threshold) {
        conditions.push_back({mode, parameter, threshold});
        return *this;
    }
};

} // namespace engine
