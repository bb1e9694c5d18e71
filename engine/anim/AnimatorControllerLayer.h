#pragma once
// One layer of a controller: its states (stable addresses, so builder references stay valid),
// the default state and the transitions (Any State ones have an empty source).
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorStateTransition.h"

#include <deque>
#include <string>
#include <string_view>

namespace engine {

struct AnimatorControllerLayer {
    std::string name = "Base Layer";
    std::deque<AnimatorState> states;
    std::string defaultState; // empty: the first state added
    std::deque<AnimatorStateTransition> transitions;

    const AnimatorState* FindState(std::string_view stateName) const {
        for (auto& s : states)
            if (s.name == stateName) return &s;
        return nullptr;
    }
    int StateIndex(std::string_view stateName) const {
        for (int i = 0; i < static_cast<int>(states.size()); ++i)
            if (states[static_cast<std::size_t>(i)].name == stateName) return i;
        return -1;
    }
};

} // namespace engine
