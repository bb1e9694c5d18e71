#include "engine/core/MainThreadQueue.h"

#include "engine/core/ProcessReset.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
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

// One worker thread sleeps until the earliest timer is due, then posts it.
class TimerThread {
public:
    ~TimerThread() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        cv_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    int Add(std::chrono::milliseconds delay, std::function<void()> task) {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        int token = nextToken_++;
        timers_.emplace(token, Timer{std::chrono::steady_clock::now() + delay, std::move(task)});
        cv_.notify_all();
        return token;
    }

    void Cancel(int token) {
        std::lock_guard lock(mutex_);
        timers_.erase(token);
    }

    void CancelAll() {
        std::lock_guard lock(mutex_);
        timers_.clear();
    }

private:
    struct Timer {
        std::chrono::steady_clock::time_point due;
        std::function<void()> task;
    };

    void Run() {
        std::unique_lock lock(mutex_);
        while (!stop_) {
            auto next = timers_.end();
            for (auto it = timers_.begin(); it != timers_.end(); ++it)
                if (next == timers_.end() || it->second.due < next->second.due) next = it;
            if (next == timers_.end()) {
                cv_.wait(lock);
                continue;
            }
            if (std::chrono::steady_clock::now() < next->second.due) {
                cv_.wait_until(lock, next->second.due);
                continue;
            }
            auto task = std::move(next->second.task);
            timers_.erase(next);
            MainThreadQueue::Post(std::move(task));
        }
    }

    std::mutex mutex_;
    std::condition_variable cv_;
    std::map<int, Timer> timers_;
    int nextToken_ = 1;
    bool stop_ = false;
    std::thread thread_;
};

TimerThread& Timers() {
    static TimerThread t;
    return t;
}

ProcessResetRegistration reset{"MainThreadQueue", [] {
    Timers().CancelAll();
    MainThreadQueue::Clear();
}};

} // namespace

void MainThreadQueue::Post(std::function<void()> task) {
    std::lock_guard lock(TheQueue().mutex);
    TheQueue().tasks.push_back(std::move(task));
}

int MainThreadQueue::Drain() {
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

int MainThreadQueue::PostAfter(std::chrono::milliseconds delay, std::function<void()> task) {
    return Timers().Add(delay, std::move(task));
}

void MainThreadQueue::CancelTimer(int token) { Timers().Cancel(token); }

} // namespace engine
