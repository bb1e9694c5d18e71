/*
 * Runs delayed functions on one background thread, which is created with the first timer. Callers
 * and that thread share a map of timers under one mutex, and a single condition variable carries
 * news both ways: it wakes the thread for a new timer, a clock step or shutdown, and it wakes
 * callers waiting for a firing or a clock step to finish. The lock is released while a timer's
 * function runs, so that function may itself start or cancel timers.
 */
#include "engine/core/WorkerTimer.h"

#include "engine/core/ProcessReset.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace engine {
namespace {
using Clock = std::chrono::steady_clock;

class Worker {
public:
    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        // A function that is already running is finished before the worker goes away.
        if (thread_.joinable()) thread_.join();
    }

    WorkerTimer::Id Start(std::chrono::milliseconds delay, std::function<void()> fn) {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        auto id = ++lastId_;
        // A negative delay counts as zero, so the timer is due at once.
        timers_.emplace(id, Timer{NowLocked() + std::max(delay, std::chrono::milliseconds(0)), std::move(fn)});
        changed_.notify_all();
        return id;
    }

    void Cancel(WorkerTimer::Id id) {
        std::unique_lock lock(mutex_);
        timers_.erase(id);
        // If it is firing right now, wait for it to end (unless we are that timer itself).
        if (std::this_thread::get_id() != thread_.get_id()) changed_.wait(lock, [&] { return firing_ != id; });
    }

    std::size_t Pending() {
        std::lock_guard lock(mutex_);
        return timers_.size();
    }

    void Reset() {
        std::unique_lock lock(mutex_);
        // lastId_ keeps counting across a reset, so an id from before it cannot match a later
        // timer.
        timers_.clear();
        manual_ = false;
        manualNow_ = {};
        if (std::this_thread::get_id() != thread_.get_id()) changed_.wait(lock, [&] { return firing_ == 0; });
    }

    void UseManual(bool manual) {
        std::lock_guard lock(mutex_);
        if (manual == manual_) return;
        // Timers keep their remaining time across the switch.
        auto from = NowLocked();
        manual_ = manual;
        auto to = NowLocked();
        // With steady time at 1000 s, manual time at 0 and a timer due at 1005 s, the new due time
        // is 1005 - 1000 + 0 = 5 s, still five seconds away.
        for (auto& [id, t] : timers_) t.due = t.due - from + to;
        changed_.notify_all();
    }

    void Advance(std::chrono::milliseconds by) {
        std::unique_lock lock(mutex_);
        manualNow_ += by;
        ++advances_;
        // Another Advance may push the count past this target, hence the >= below. If no timer was
        // ever started there is no thread to wait for, and the wait ends at once.
        auto target = advances_;
        changed_.notify_all();
        // Wait until the worker has fired everything due at the new time.
        changed_.wait(lock, [&] { return seenAdvance_ >= target || stopping_ || !thread_.joinable(); });
    }

private:
    struct Timer {
        Clock::duration due;
        std::function<void()> fn;
    };

    Clock::duration NowLocked() const { return manual_ ? manualNow_ : Clock::now().time_since_epoch(); }

    void Run() {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            // Fire every due timer, earliest first.
            while (true) {
                // The scan starts over after each firing because the map may have changed while
                // the lock was released. Equal due times go to the lowest id, the one started
                // first, since only a strictly earlier time replaces the choice.
                auto due = timers_.end();
                for (auto it = timers_.begin(); it != timers_.end(); ++it)
                    if (it->second.due <= NowLocked() && (due == timers_.end() || it->second.due < due->second.due))
                        due = it;
                if (due == timers_.end()) break;
                auto fn = std::move(due->second.fn);
                // Set under the same lock that removes the timer from the map, so Cancel finds it
                // either waiting or firing, with no gap between.
                firing_ = due->first;
                timers_.erase(due);
                lock.unlock();
                fn();
                lock.lock();
                firing_ = 0;
                changed_.notify_all();
            }
            // The lock has been held since the scan found nothing due, so the advances counted so
            // far have been fully served.
            seenAdvance_ = advances_;
            changed_.notify_all();
            if (stopping_) break;
            // Manual time moves on only through Advance, which notifies, so no timeout is needed
            // there.
            if (manual_ || timers_.empty()) {
                changed_.wait(lock);
            } else {
                auto next = timers_.begin()->second.due;
                for (auto& [id, t] : timers_) next = std::min(next, t.due);
                changed_.wait_for(lock, next - NowLocked());
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::thread thread_;
    std::map<WorkerTimer::Id, Timer> timers_;
    WorkerTimer::Id lastId_ = 0;
    WorkerTimer::Id firing_ = 0;
    bool stopping_ = false;
    bool manual_ = false;
    Clock::duration manualNow_{};
    std::uint64_t advances_ = 0;
    std::uint64_t seenAdvance_ = 0;
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

ProcessResetRegistration reset{"WorkerTimer", [] { TheWorker().Reset(); }};
} // namespace

WorkerTimer::Id WorkerTimer::Start(std::chrono::milliseconds delay, std::function<void()> fn) {
    return TheWorker().Start(delay, std::move(fn));
}
void WorkerTimer::Cancel(Id id) { TheWorker().Cancel(id); }
std::size_t WorkerTimer::PendingCount() { return TheWorker().Pending(); }
void WorkerTimer::UseManualClock(bool manual) { TheWorker().UseManual(manual); }
void WorkerTimer::AdvanceManualClock(std::chrono::milliseconds by) { TheWorker().Advance(by); }

} // namespace engine
