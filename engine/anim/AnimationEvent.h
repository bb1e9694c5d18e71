#pragma once
// An event at a normalized time of a state (0..1): calls the handler registered under
// functionName on the animator's object, with its argument.
#include <string>

namespace engine {

enum class AnimationEventArgument { None, Int, Float, String };

struct AnimationEvent {
    float time = 0.f; // normalized, 0..1
    std::string functionName;
    AnimationEventArgument argument = AnimationEventArgument::None;
    int intParameter = 0;
    float floatParameter = 0.f;
    std::string stringParameter;
};

} // namespace engine
