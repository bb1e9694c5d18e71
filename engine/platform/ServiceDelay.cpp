/*
 * Gives the desktop services two ways to run a task later on: a detached routine that counts the
 * loop's unscaled time, and a timed post to the main thread queue.
 */
#include "engine/platform/ServiceDelay.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Waits.h"

#include <chrono>
#include <cmath>

namespace engine::platform {
namespace {
Routine WaitThenRun(float seconds, std::function<void()> task) {
    // Zero or less still waits for the next frame, so the task never runs inside the call that
    // asked for it.
    if (seconds > 0)
        co_await WaitForSecondsRealtime(seconds);
    else
        co_await NextFrame();
    task();
}
} // namespace

ServiceDelay LoopTimeDelay() {
    return [](double seconds, std::function<void()> task) {
        StartDetached(WaitThenRun(static_cast<float>(seconds), std::move(task)));
    };
}

ServiceDelay RealTimeDelay() {
    return [](double seconds, std::function<void()> task) {
        // Written as a negation so that NaN also takes this branch and is posted without a wait.
        if (!(seconds > 0)) {
            MainThreadQueue::Post(std::move(task));
            return;
        }
        // Rounds up so a short wait is not lost: 0.0004 s becomes 1 ms, not 0.
        auto ms = std::chrono::milliseconds(static_cast<long long>(std::ceil(seconds * 1000.0)));
        MainThreadQueue::PostAfter(ms, std::move(task));
    };
}

} // namespace engine::platform
