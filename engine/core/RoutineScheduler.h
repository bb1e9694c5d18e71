#pragma once
// Runs every started routine: keeps them in start order and resumes each in the loop phase its
// wait belongs to (fixed step, routine phase after Update, end of frame). Owners (components)
// are opaque keys; a group tells routines from delayed calls so StopAllCoroutines leaves
// Invoke alone.
#include "engine/core/Coroutine.h"
#include "engine/core/Routine.h"

#include <cstddef>

namespace engine {

class RoutineScheduler {
public:
    static constexpr int kRoutines = 0;
    static constexpr int kInvokes = 1;
    static constexpr int kAllGroups = -1;

    // Runs the routine at once up to its first wait.
    static Coroutine Start(Routine routine, const void* owner, int group = kRoutines);
    // Safe from inside the routine itself: it does not resume again, and its body is destroyed
    // once the current resume returns. Routines waiting on it resume at the next routine phase.
    static void Stop(const Coroutine& coroutine);
    static void StopOwned(const void* owner, int group = kAllGroups);
    static bool HasOwned(const void* owner, int group);
    static std::size_t runningCount();

    // Loop phases.
    static void RunFixedStep();
    static void RunFrame();
    static void RunEndOfFrame();

    // Destroys every routine body (process reset).
    static void Reset();
};

// A routine owned by no component (the framework's awaitable tasks); it runs until it ends.
Coroutine StartDetached(Routine routine);

} // namespace engine
