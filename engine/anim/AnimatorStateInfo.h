#pragma once
// What a layer is playing: the state, its normalized time (loops keep counting past 1: passes
// plus fraction; one-shots stop at 1), length in seconds, loop and the effective speed.
#include <string>
#include <string_view>

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    std::string layerName = "Base Layer";
    float normalizedTime = 0.f;
    float length = 0.f;
    bool loop = false;
    float speed = 1.f;           // the state's own speed
    float speedMultiplier = 1.f; // its speed parameter's value (1 without one)
    int shortNameHash = 0;
    int fullPathHash = 0;

    // Matches "State" or "Layer.State".
    bool IsName(std::string_view n) const {
        if (n == name) return true;
        return n.size() == layerName.size() + 1 + name.size() && n.substr(0, layerName.size()) == layerName &&
               n[layerName.size()] == '.' && n.substr(layerName.size() + 1) == name;
    }
    // An empty info (no controller) has no name.
    bool valid() const { return !name.empty(); }
};

} // namespace engine
