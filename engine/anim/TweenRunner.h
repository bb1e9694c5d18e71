#pragma once
// Plays every live tween once a frame, before the Update pass, on game or real time. A tween
// whose target (or link) was destroyed is dropped without its completion callback. The process
// reset drops all tweens.
#include "engine/anim/TweenState.h"

#include <memory>

namespace engine {

class TweenRunner {
public:
    static void Add(std::shared_ptr<TweenState> tween);
    // One step with the frame's delta times; the loop calls it through its pre-update hook.
    static void Step();
    static int activeCount();
    // Applies the end pose and calls the completion callback.
    static void Complete(TweenState& tween);
};

} // namespace engine
