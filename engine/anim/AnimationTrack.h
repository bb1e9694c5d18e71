#pragma once
// A keyframed property of a state: the curve (keys in seconds of the state) drives one float
// property of a component on the animator's object or on a child found by path ("Panel/Icon").
// Component type and property name are looked up in AnimationPropertyBinder.
#include "engine/core/AnimationCurve.h"

#include <string>

namespace engine {

struct AnimationTrack {
    std::string path; // empty: the animator's own object
    std::string componentType;
    std::string property;
    AnimationCurve curve;
};

} // namespace engine
