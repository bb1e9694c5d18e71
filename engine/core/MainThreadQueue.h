#pragma once
// Work handed to the main thread from any thread (HTTP completions, timers). The loop drains it
// once a frame, after LateUpdate; no component drains it. Work posted while draining runs in the
// next frame's drain, so a task that re-posts itself cannot stall a frame.
#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

class MainThreadQueue {
public:
    static void Post(std::function<void()> task);
    // Runs the tasks posted before this call; returns how many ran. Called by the loop.
    static int Drain();
    static bool Empty();
    // Drops queued work (process reset).
    static void Clear();
    // Posts `task` to the main thread after `delay`, from a worker thread. Returns a token for
    // CancelTimer; a cancelled timer never posts. Timers run on the WorkerTimer thread and die with the process reset.
    static std::uint64_t PostAfter(std::chrono::milliseconds delay, std::function<void()> task);
    static void CancelTimer(std::uint64_t token);
};

} // namespace engine
