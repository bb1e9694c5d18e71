#pragma once
// Runs one callback after a delay: when its timer expires (on the worker thread) the callback is
// handed to the handler's OnTimeUp, which takes it to the main thread.
#include "framework/TimeManager/ITimeHandler.h"
#include "framework/TimeManager/TimeTask.h"

#include <functional>
#include <memory>

namespace fw {

class TimeScheduler {
public:
    TimeScheduler() = default;
    ~TimeScheduler() { Revoke(); }
    TimeScheduler(const TimeScheduler&) = delete;
    TimeScheduler& operator=(const TimeScheduler&) = delete;

    // The handler must outlive the scheduler (or the scheduler be revoked first).
    void Execute(std::function<void()> action, ITimeHandler* caller, int delaySeconds);
    void Revoke();

private:
    void RemoveTask(); // on the worker thread

    std::function<void()> _action;
    ITimeHandler* _caller = nullptr;
    std::unique_ptr<TimeTask> task;
};

} // namespace fw
