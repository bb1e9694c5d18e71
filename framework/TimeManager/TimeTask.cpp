/*
 * Wraps one worker timer; a non-zero timer_ means there is still an id to cancel, which makes a
 * repeated Revoke harmless.
 */
#include "framework/TimeManager/TimeTask.h"

namespace fw {

TimeTask::TimeTask(std::int64_t milliseconds, std::function<void()> taskComplete) {
    // Set before Start, since a short timer may fire and clear it before Start returns.
    running_ = true;
    timer_ =
        engine::WorkerTimer::Start(std::chrono::milliseconds(milliseconds), [this, done = std::move(taskComplete)] {
            running_ = false;
            if (done) done();
        });
}

TimeTask::~TimeTask() { Revoke(); }

void TimeTask::Revoke() {
    if (timer_ == 0) return;
    engine::WorkerTimer::Cancel(timer_);
    timer_ = 0;
    running_ = false;
}

} // namespace fw
