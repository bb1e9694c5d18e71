#pragma once
// One timer of the clock: made with its length, it starts at once, fires once on the timer
// worker thread (raising taskComplete there) and can be revoked before that.
#include "engine/core/WorkerTimer.h"

#include <atomic>
#include <cstdint>
#include <functional>

namespace fw {

class TimeTask {
public:
    // `taskComplete` runs on the worker thread when the time is up.
    TimeTask(std::int64_t milliseconds, std::function<void()> taskComplete);
    ~TimeTask();
    TimeTask(const TimeTask&) = delete;
    TimeTask& operator=(const TimeTask&) = delete;

    // Stops the timer if it still runs; once this returns, taskComplete will not run.
    void Revoke();
    bool running() const { return running_; }

private:
    engine::WorkerTimer::Id timer_ = 0;
    std::atomic<bool> running_{false};
};

} // namespace fw
