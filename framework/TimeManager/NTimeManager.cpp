/*
 * Works out the game's time from CastleTime, a stored snapshot and an offset, and runs callbacks
 * from the engine loop. ScheduleNewTask starts one timer per task and keeps it in tasks_ under a
 * token until it runs or is cancelled. ExecuteInUpdate puts callbacks into a locked queue that
 * RunQueued empties each frame. The queue and the configuration are function statics rather than
 * members, so they do not depend on a component being alive.
 */
#include "framework/TimeManager/NTimeManager.h"

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/ProcessReset.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Resources.h"

#include "framework/TimeManager/CastleTime.h"

#include <optional>

namespace fw {
namespace {

struct Queue {
    std::mutex lock;
    std::vector<std::function<void()>> actionQueuesUpdateFunc;
    std::atomic<bool> noActionQueueToExecuteUpdateFunc{true};
};
Queue& TheQueue() {
    static Queue q;
    return q;
}

std::optional<TimeConfiguration>& ConfigSlot() {
    static std::optional<TimeConfiguration> config;
    return config;
}

// Bad snapshot texts already reported, so a clock read every frame logs each once.
std::string& LastBadSnapshotText() {
    static std::string text;
    return text;
}

engine::ProcessResetRegistration reset{"NTimeManager", [] {
                                           auto& q = TheQueue();
                                           {
                                               std::lock_guard guard(q.lock);
                                               q.actionQueuesUpdateFunc.clear();
                                               q.noActionQueueToExecuteUpdateFunc = true;
                                           }
                                           NTimeManager::overwrittenTime = {};
                                           ConfigSlot().reset();
                                           LastBadSnapshotText().clear();
                                       }};

// The loop runs the queue every frame, whether or not a component exists.
void EnsureLoopHook() {
    // A function static registers the hook on the first call only, so Awake and ExecuteInUpdate
    // may both call this and the queue still runs once per frame.
    static engine::Subscription hook = engine::Loop::AddPreUpdateHook([] { NTimeManager::RunQueued(); });
}

std::optional<engine::DateTime> ReadDateKey(const char* key) {
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    std::string text = engine::PlayerPrefs::GetString(key);
    engine::DateTime value;
    if (engine::DateTime::TryParse(text, value)) return value;
    if (LastBadSnapshotText() != text) {
        LastBadSnapshotText() = text;
        engine::Log::Warning(std::string("NTimeManager: \"") + key + "\" does not read as a date; ignoring it");
    }
    return std::nullopt;
}

} // namespace

engine::DateTime NTimeManager::SnapShotTime() {
    return ReadDateKey(kSnapShotDateTimeKey).value_or(engine::DateTime::MinValue());
}

// Without a usable stored value this returns the present time, so the elapsed part in CurrentTime
// comes to about zero and the clock stays at the snapshot.
engine::DateTime NTimeManager::SnapShotRealTime() {
    auto value = ReadDateKey(kSnapShotRealTimeKey);
    return value ? *value : CastleTime::Now();
}

engine::DateTime NTimeManager::CurrentTime() {
    engine::DateTime now = CastleTime::Now();
    engine::DateTime snapshot = SnapShotTime();
    // MinValue marks a snapshot that is missing or unreadable. Otherwise the clock runs on from
    // it: a snapshot of 10:00 taken at 09:00 reads 10:30 when CastleTime says 09:30, plus the
    // offset.
    if (snapshot == engine::DateTime::MinValue()) return now + overwrittenTime;
    return snapshot + (now - SnapShotRealTime()) + overwrittenTime;
}

engine::DateTime NTimeManager::Today() {
    engine::DateTime now = CastleTime::Now();
    engine::DateTime snapshot = SnapShotTime();
    int offsetDays = overwrittenTime.Days();
    if (snapshot == engine::DateTime::MinValue()) return now.Date().AddDays(offsetDays);
    // Counts in calendar days, not hours: a snapshot of 1 May taken on 10 May gives 3 May on 12
    // May, whatever the times of day. Only the whole days of overwrittenTime are added.
    return (snapshot.Date() + (now.Date() - SnapShotRealTime().Date())).AddDays(offsetDays);
}

const TimeConfiguration& NTimeManager::Config() {
    auto& slot = ConfigSlot();
    if (!slot) {
        auto text = engine::Resources::LoadText(TimeConfiguration::assetPath);
        if (!text) engine::Log::Warning(std::string("NTimeManager: no asset ") + TimeConfiguration::assetPath);
        // The default is stored too when the asset is missing, so the load and its warning happen
        // once, not on each call.
        slot = text ? TimeConfiguration::FromJson(*text) : TimeConfiguration{};
    }
    return *slot;
}

void NTimeManager::ExecuteInUpdate(std::function<void()> callback) {
    // An empty function would throw when RunQueued calls it, so it is dropped here.
    if (!callback) return;
    EnsureLoopHook();
    auto& q = TheQueue();
    std::lock_guard guard(q.lock);
    q.actionQueuesUpdateFunc.push_back(std::move(callback));
    q.noActionQueueToExecuteUpdateFunc.store(false, std::memory_order_release);
}

void NTimeManager::RunQueued() {
    auto& q = TheQueue();
    // Spares the lock on frames with nothing queued; a callback added just after this test is
    // picked up on the next frame.
    if (q.noActionQueueToExecuteUpdateFunc.load(std::memory_order_acquire)) return;
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard guard(q.lock);
        batch.swap(q.actionQueuesUpdateFunc);
        // Reset under the same lock as the swap. Done after unlocking, it could overwrite the
        // false set by a push in between, and that callback would wait until another one was
        // queued.
        q.noActionQueueToExecuteUpdateFunc.store(true, std::memory_order_release);
    }
    // Outside the lock, so a callback may queue more (they wait for the next frame).
    for (auto& action : batch) action();
}

void NTimeManager::Awake() { EnsureLoopHook(); }

NTimeManager::TaskToken NTimeManager::ScheduleNewTask(std::function<void()> callback, engine::DateTime date) {
    if (!callback) return 0;
    double seconds = (date - CurrentTime()).TotalSeconds();
    // A date in the past or less than a second away runs the callback before this method returns;
    // the 0 then means there is no task to cancel.
    if (!(seconds >= 1.0)) {
        callback();
        return 0;
    }
    // The fraction is dropped, so 90.7 s waits 90. Testing the limit before the cast also keeps a
    // huge value from overflowing the int.
    int delay = seconds >= 2147483.0 ? 2147483 : static_cast<int>(seconds); // the timer's longest wait
    TaskToken token = ++lastToken_;
    // When it fires, the task forgets itself on the main thread, then runs; a component gone by
    // then still lets its callback run, as the queue outlives it.
    std::weak_ptr<Tasks> weak = tasks_;
    // The token is erased before the callback is called, so RemoveActiveTask with it from inside
    // the callback finds nothing and returns false.
    auto run = [weak, token, callback = std::move(callback)] {
        if (auto tasks = weak.lock()) tasks->map.erase(token);
        callback();
    };
    auto scheduler = std::make_unique<TimeScheduler>();
    scheduler->Execute(std::move(run), this, delay);
    tasks_->map.emplace(token, std::move(scheduler));
    return token;
}

bool NTimeManager::RemoveActiveTask(TaskToken token) {
    auto it = tasks_->map.find(token);
    // Reached when the task has already run, was cancelled before or never had a timer.
    if (it == tasks_->map.end()) return false;
    it->second->Revoke();
    tasks_->map.erase(it);
    return true;
}

void NTimeManager::OnDestroy() {
    // Timers still running would hand their callbacks to a handler that is gone.
    for (auto& [token, scheduler] : tasks_->map) scheduler->Revoke();
    tasks_->map.clear();
}

} // namespace fw
