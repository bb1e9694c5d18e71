#pragma once
// Warnings the animation layer gives once per process (per distinct text): an unknown parameter
// set every frame must not flood the log. Cleared by the process reset.
#include <string>

namespace engine {

class AnimationWarnings {
public:
    static void Once(const std::string& message);
};

} // namespace engine
