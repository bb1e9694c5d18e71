#pragma once
// One state of a layer: length in seconds, loop, speed (times an optional float parameter),
// events, property tracks and the factories of its state behaviours. Built with chained calls:
// ctrl.AddState("Pop", 0.5f).AddEvent(1.f, "EndAnimation").AnimateScale("", curve, curve);
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimationProperty.h"
#include "engine/anim/AnimationTrack.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/AnimationCurve.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class AnimatorState {
public:
    using BehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    std::string name;
    float length = 1.f;
    bool loop = false;
    float speed = 1.f;
    std::string speedParameter; // empty: none
    std::vector<AnimationEvent> events;
    std::vector<AnimationTrack> tracks;
    std::vector<BehaviourFactory> behaviours;

    AnimatorState& SetSpeed(float s) {
        speed = s;
        return *this;
    }
    AnimatorState& SetSpeedParameter(std::string parameter) {
        speedParameter = std::move(parameter);
        return *this;
    }

    AnimatorState& AddEvent(float normalizedTime, std::string functionName) {
        AnimationEvent e;
        e.time = normalizedTime;
        e.functionName = std::move(functionName);
        return AddEvent(std::move(e));
    }
    AnimatorState& AddEvent(float normalizedTime, std::string functionName, int argument);
    AnimatorState& AddEvent(float normalizedTime, std::string functionName, float argument);
    AnimatorState& AddEvent(float normalizedTime, std::string functionName, std::string argument);
    // Kept sorted by time (events at the same time in insertion order).
    AnimatorState& AddEvent(AnimationEvent event);

    AnimatorState& Animate(std::string path, std::string componentType, std::string property, AnimationCurve curve);
    // Curves without keys are skipped, so a state can move x alone.
    AnimatorState& AnimateLocalPosition(const std::string& path, AnimationCurve x, AnimationCurve y = {});
    AnimatorState& AnimateLocalScale(const std::string& path, AnimationCurve x, AnimationCurve y = {});
    AnimatorState& AnimateRotation(const std::string& path, AnimationCurve z);
    // componentType: "SpriteRenderer", "Image", "CanvasGroup" ... (whatever bound "alpha").
    AnimatorState& AnimateAlpha(const std::string& path, const std::string& componentType, AnimationCurve alpha);
    // "color.r/g/b/a" of a graphic; channels without keys are left alone.
    AnimatorState& AnimateColor(const std::string& path, const std::string& componentType, AnimationCurve r,
                                AnimationCurve g, AnimationCurve b, AnimationCurve a = {});
    AnimatorState& AnimateActive(const std::string& path, AnimationCurve active);

    AnimatorState& AddBehaviour(BehaviourFactory factory) {
        behaviours.push_back(std::move(factory));
        return *this;
    }
    template <typename T, typename... Args>
    AnimatorState& AddBehaviour(Args... args) {
        return AddBehaviour(
            [args...]() -> std::unique_ptr<StateMachineBehaviour> { return std::make_unique<T>(args...); });
    }
};

} // namespace engine
