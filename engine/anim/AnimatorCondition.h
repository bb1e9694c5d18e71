#pragma once
// One condition of a transition: If/IfNot test a bool or a trigger; Greater/Less/Equals/NotEqual
// compare an int or a float with the threshold.
#include <string>

namespace engine {

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.f;
};

} // namespace engine
