#pragma once
// The shared state of one tween, held by the runner while it plays and by any Tween handle.
#include "engine/anim/Ease.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

#include <functional>

namespace engine {

struct TweenState {
    // Reads the start values when the tween starts (after its delay) and returns the setter
    // that poses the target at an eased progress.
    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> apply;
    // False once the target is gone: the tween dies without completing.
    std::function<bool()> targetAlive;
    std::function<void()> onComplete;
    Handle<Object> link;
    bool linked = false;

    float duration = 0.f;
    float delay = 0.f;
    float delayLeft = 0.f;
    float elapsed = 0.f;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool started = false;
    bool killed = false;
    bool completed = false;

    bool TargetAlive() const { return (!targetAlive || targetAlive()) && (!linked || link); }
};

} // namespace engine
