#pragma once
// The one worker thread on which timers expire (the clock's tasks, debounced saves, delayed
// posts to the main thread). Each timer fires once, on that thread. Cancel guarantees that, once
// it returns, the timer's function is not running and never will. Tests switch to a manual clock that only AdvanceManualClock moves.
#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

class WorkerTimer {
public:
    using Id = std::uint64_t;
    static Id Start(std::chrono::milliseconds delay, std::function<void()> fn);
    static void Cancel(Id id);
    static std::size_t PendingCount();

    static void UseManualClock(bool manual);
    // Moves the manual clock on; due timers fire on the worker thread before this returns.
    static void AdvanceManualClock(std::chrono::milliseconds by);
};

} // namespace engine
