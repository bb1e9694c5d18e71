/*
 * Fills a state's event list and property tracks through chained calls that return the state
 * itself. The typed AddEvent forms build an AnimationEvent, tag which argument it carries and pass
 * it to the form that takes a whole event, which inserts by time, so calls may come in any order.
 * The named Animate helpers likewise end in Animate, which appends one track per animated number.
 */
#include "engine/anim/AnimatorState.h"

#include <algorithm>

namespace engine {

AnimatorState& AnimatorState::AddEvent(float normalizedTime, std::string functionName, int argument) {
    AnimationEvent e;
    e.time = normalizedTime;
    e.functionName = std::move(functionName);
    e.argument = AnimationEventArgument::Int;
    e.intParameter = argument;
    return AddEvent(std::move(e));
}

// The third argument's type picks the overload: 2 goes to the int form, 0.5f here. A plain 0.5 is
// a double, which converts equally well to int and float, so the call is ambiguous and does not
// compile.
AnimatorState& AnimatorState::AddEvent(float normalizedTime, std::string functionName, float argument) {
    AnimationEvent e;
    e.time = normalizedTime;
    e.functionName = std::move(functionName);
    e.argument = AnimationEventArgument::Float;
    e.floatParameter = argument;
    return AddEvent(std::move(e));
}

AnimatorState& AnimatorState::AddEvent(float normalizedTime, std::string functionName, std::string argument) {
    AnimationEvent e;
    e.time = normalizedTime;
    e.functionName = std::move(functionName);
    e.argument = AnimationEventArgument::String;
    e.stringParameter = std::move(argument);
    return AddEvent(std::move(e));
}

AnimatorState& AnimatorState::AddEvent(AnimationEvent event) {
    // Finds the first event later than the new one, so equal times keep insertion order: adding
    // 0.5 to 0.2, 0.5, 1.0 lands at index 2, after the existing 0.5. The search needs a sorted
    // list, so code that writes to the public events vector directly must keep it sorted.
    auto at = std::upper_bound(events.begin(), events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, std::move(event));
    return *this;
}

AnimatorState& AnimatorState::Animate(std::string path, std::string componentType, std::string property,
                                      AnimationCurve curve) {
    // Returning the state even when nothing is added keeps the chain going. The default y of
    // AnimateLocalPosition ends here, leaving a single track for x.
    if (curve.length() == 0) return *this;
    tracks.push_back({std::move(path), std::move(componentType), std::move(property), std::move(curve)});
    return *this;
}

AnimatorState& AnimatorState::AnimateLocalPosition(const std::string& path, AnimationCurve x, AnimationCurve y) {
    Animate(path, AnimationProperty::Transform, AnimationProperty::LocalPositionX, std::move(x));
    return Animate(path, AnimationProperty::Transform, AnimationProperty::LocalPositionY, std::move(y));
}

AnimatorState& AnimatorState::AnimateLocalScale(const std::string& path, AnimationCurve x, AnimationCurve y) {
    Animate(path, AnimationProperty::Transform, AnimationProperty::LocalScaleX, std::move(x));
    return Animate(path, AnimationProperty::Transform, AnimationProperty::LocalScaleY, std::move(y));
}

AnimatorState& AnimatorState::AnimateRotation(const std::string& path, AnimationCurve z) {
    return Animate(path, AnimationProperty::Transform, AnimationProperty::RotationZ, std::move(z));
}

AnimatorState& AnimatorState::AnimateAlpha(const std::string& path, const std::string& componentType,
                                           AnimationCurve alpha) {
    return Animate(path, componentType, AnimationProperty::Alpha, std::move(alpha));
}

// Adds up to four separate tracks; leaving out the alpha curve gives three.
AnimatorState& AnimatorState::AnimateColor(const std::string& path, const std::string& componentType, AnimationCurve r,
                                           AnimationCurve g, AnimationCurve b, AnimationCurve a) {
    Animate(path, componentType, AnimationProperty::ColorR, std::move(r));
    Animate(path, componentType, AnimationProperty::ColorG, std::move(g));
    Animate(path, componentType, AnimationProperty::ColorB, std::move(b));
    return Animate(path, componentType, AnimationProperty::ColorA, std::move(a));
}

AnimatorState& AnimatorState::AnimateActive(const std::string& path, AnimationCurve active) {
    return Animate(path, AnimationProperty::GameObject, AnimationProperty::Active, std::move(active));
}

} // namespace engine
