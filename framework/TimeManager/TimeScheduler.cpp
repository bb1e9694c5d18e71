/*
 * Execute stores the action and caller before it makes the timer, because the worker thread may
 * read both as soon as the timer runs.
 */
#include "framework/TimeManager/TimeScheduler.h"

namespace fw {

void TimeScheduler::Execute(std::function<void()> action, ITimeHandler* caller, int delaySeconds) {
    Revoke();
    _action = std::move(action);
    _caller = caller;
    // Widened before the multiplication: 3000000 seconds is 3000000000 ms, beyond a 32-bit int.
    task = std::make_unique<TimeTask>(static_cast<std::int64_t>(delaySeconds) * 1000, [this] { RemoveTask(); });
}

void TimeScheduler::RemoveTask() {
    if (_caller && _action) _caller->OnTimeUp(_action);
}

void TimeScheduler::Revoke() {
    if (task) task->Revoke();
    task.reset();
}

} // namespace fw
