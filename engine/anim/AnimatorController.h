#pragma once
// An animator controller as plain data, shared by every animator that plays it: parameters,
// layers of states and transitions. The builder calls work on layer 0:
//   auto ctrl = std::make_shared<AnimatorController>();
//   ctrl->AddTrigger("Tap");
//   ctrl->AddState("Idle", 1.f, true);
//   ctrl->AddState("Happy", 0.5f).AddEvent(1.f, "EndAnimation");
//   ctrl->AddTransition("Idle", "Happy").When("Tap");
//   ctrl->AddTransition("Happy", "Idle").ExitTime(1.f);
// Animators read the controller when they bind to it; change it before, or call Rebind().
#include "engine/anim/AnimatorControllerLayer.h"
#include "engine/anim/AnimatorControllerParameter.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::deque<AnimatorControllerLayer> layers;

    AnimatorController();
    explicit AnimatorController(std::string controllerName);

    // A second parameter with the same name is refused (warning); the first one stays.
    AnimatorController& AddTrigger(const std::string& parameter);
    AnimatorController& AddBool(const std::string& parameter, bool defaultValue = false);
    AnimatorController& AddInt(const std::string& parameter, int defaultValue = 0);
    AnimatorController& AddFloat(const std::string& parameter, float defaultValue = 0.f);
    AnimatorController& AddParameter(AnimatorControllerParameter parameter);
    const AnimatorControllerParameter* FindParameter(std::string_view parameter) const;

    // The first state added is the default until SetDefaultState. A state name already in the
    // layer returns the existing state (with a warning).
    AnimatorState& AddState(const std::string& stateName, float lengthSeconds = 1.f, bool loop = false);
    AnimatorController& SetDefaultState(const std::string& stateName);
    AnimatorState* FindState(std::string_view stateName, int layer = 0);

    AnimatorStateTransition& AddTransition(const std::string& from, const std::string& to);
    AnimatorStateTransition& AddAnyStateTransition(const std::string& to);

    AnimatorControllerLayer& AddLayer(const std::string& layerName);
    AnimatorControllerLayer& layer(int index = 0) { return layers.at(static_cast<std::size_t>(index)); }
    const AnimatorControllerLayer& layer(int index = 0) const { return layers.at(static_cast<std::size_t>(index)); }
};

} // namespace engine
