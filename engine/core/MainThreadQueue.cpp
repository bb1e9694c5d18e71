/*
 * Holds tasks posted from any thread until Drain runs them on its caller's thread, in posting
 * order. A delayed task takes the same path: its timer only posts it, so it still waits for the
 * next Drain.
 */
#include "engine/core/MainThreadQueue.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/WorkerTimer.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};
Queue& TheQueue() {
    static Queue q;
    return q;
}

ProcessResetRegistration reset{"MainThreadQueue", [] { MainThreadQueue::Clear(); }};

} // namespace

void MainThreadQueue::Post(std::function<void()> task) {
    std::lock_guard lock(TheQueue().mutex);
    TheQueue().tasks.push_back(std::move(task));
}

int MainThreadQueue::Drain() {
    // Swapping the list out lets tasks run unlocked, so a task may call Post without deadlocking.
    // What it posts waits for the next Drain, so a task that reposts itself can't keep this loop
    // going forever.
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(TheQueue().mutex);
        batch.swap(TheQueue().tasks);
    }
    for (auto& task : batch) task();
    return static_cast<int>(batch.size());
}

bool MainThreadQueue::Empty() {
    std::lock_guard lock(TheQueue().mutex);
    return TheQueue().tasks.empty();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(TheQueue().mutex);
    TheQueue().tasks.clear();
}

std::uint64_t MainThreadQueue::PostAfter(std::chrono::milliseconds delay, std::function<void()> task) {
    return WorkerTimer::Start(delay, [task = std::move(task)]() mutable { MainThreadQueue::Post(std::move(task)); });
}

void MainThreadQueue::CancelTimer(std::uint64_t token) { WorkerTimer::Cancel(token); }

} // namespace engine
