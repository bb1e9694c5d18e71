/*
 * Builds and searches the controller data: parameters, layers, states and transitions. The
 * constructors create layer 0, on which the builder calls then work; further layers are filled
 * through the reference AddLayer returns. States and transitions refer to each other by name, and
 * those names are not checked here, so they can be added in any order and are resolved during
 * playback.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

namespace engine {

AnimatorController::AnimatorController() { layers.emplace_back(); }

AnimatorController::AnimatorController(std::string controllerName) : name(std::move(controllerName)) {
    layers.emplace_back();
}

AnimatorController& AnimatorController::AddTrigger(const std::string& parameter) {
    return AddParameter({parameter, AnimatorControllerParameterType::Trigger, 0.f, 0, false});
}

AnimatorController& AnimatorController::AddBool(const std::string& parameter, bool defaultValue) {
    return AddParameter({parameter, AnimatorControllerParameterType::Bool, 0.f, 0, defaultValue});
}

AnimatorController& AnimatorController::AddInt(const std::string& parameter, int defaultValue) {
    return AddParameter({parameter, AnimatorControllerParameterType::Int, 0.f, defaultValue, false});
}

AnimatorController& AnimatorController::AddFloat(const std::string& parameter, float defaultValue) {
    return AddParameter({parameter, AnimatorControllerParameterType::Float, defaultValue, 0, false});
}

AnimatorController& AnimatorController::AddParameter(AnimatorControllerParameter parameter) {
    // Names must stay unique because lookups stop at the first match, so a second entry could not
    // be reached by name.
    if (FindParameter(parameter.name)) {
        Log::Warning("Animator controller '" + name + "': parameter '" + parameter.name + "' already exists.");
        return *this;
    }
    parameters.push_back(std::move(parameter));
    return *this;
}

const AnimatorControllerParameter* AnimatorController::FindParameter(std::string_view parameter) const {
    for (auto& p : parameters)
        if (p.name == parameter) return &p;
    return nullptr;
}

AnimatorState& AnimatorController::AddState(const std::string& stateName, float lengthSeconds, bool loop) {
    auto& l = layer(0);
    for (auto& s : l.states) {
        if (s.name == stateName) {
            Log::Warning("Animator controller '" + name + "': state '" + stateName + "' already exists.");
            // The existing state keeps its own length and loop flag; the arguments of this call
            // are ignored.
            return s;
        }
    }
    // Adding to the end of a deque leaves references to earlier states valid, so callers may hold
    // on to the returned state while adding more.
    auto& s = l.states.emplace_back();
    s.name = stateName;
    s.length = lengthSeconds;
    s.loop = loop;
    if (l.defaultState.empty()) l.defaultState = stateName;
    return s;
}

AnimatorController& AnimatorController::SetDefaultState(const std::string& stateName) {
    // The state may be added afterwards. If the name never matches, playback starts in the layer's
    // first state.
    layer(0).defaultState = stateName;
    return *this;
}

AnimatorState* AnimatorController::FindState(std::string_view stateName, int layerIndex) {
    if (layerIndex < 0 || layerIndex >= static_cast<int>(layers.size())) return nullptr;
    for (auto& s : layer(layerIndex).states)
        if (s.name == stateName) return &s;
    return nullptr;
}

AnimatorStateTransition& AnimatorController::AddTransition(const std::string& from, const std::string& to) {
    // Order of adding matters: among the transitions leaving a state, playback takes the first one
    // that qualifies.
    auto& t = layer(0).transitions.emplace_back();
    t.sourceState = from;
    t.destinationState = to;
    return t;
}

AnimatorStateTransition& AnimatorController::AddAnyStateTransition(const std::string& to) {
    // An empty source name is what marks a transition as coming from any state.
    return AddTransition(std::string{}, to);
}

AnimatorControllerLayer& AnimatorController::AddLayer(const std::string& layerName) {
    auto& l = layers.emplace_back();
    l.name = layerName;
    return l;
}

} // namespace engine
