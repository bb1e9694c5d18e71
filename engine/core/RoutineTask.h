#pragma once
// The scheduler's record of one running routine: its suspended body, its owner and what it
// waits for. Internal to the routine machinery; components hold Coroutine handles instead.
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine::detail {

enum class WaitKind {
    None,        // running, or never suspended
    NextFrame,   // routine phase of a later frame
    GameSeconds, // scaled seconds since the wait began
    RealSeconds, // real seconds since the wait began
    FixedStep,   // after the next fixed step's FixedUpdate
    EndOfFrame,  // after render
    Predicate,   // until predicate() == resumeWhen, checked from the next frame on
    Child,       // until another routine ends
    Ready,       // resume at the next routine phase (an awaited routine was stopped)
};

struct RoutineTask {
    Routine::Handle body;
    const void* owner = nullptr;
    int group = 0;

    WaitKind wait = WaitKind::None;
    int startFrame = 0;
    double start = 0;
    float seconds = 0;
    std::int64_t fixedStep = 0;
    std::function<bool()> predicate;
    bool resumeWhen = true;
    const RoutineTask* child = nullptr;

    std::weak_ptr<RoutineTask> self;
    std::vector<std::weak_ptr<RoutineTask>> awaiters;
    bool running = false; // inside body.resume()
    bool stopped = false;
    bool finished = false;

    bool over() const { return stopped || finished; }
};

} // namespace engine::detail
