#pragma once
// The framework's clock: the device's local time shifted by the testers' offset, or, after a QA
// snapshot restore, the snapshot's time plus the time since the restore (plus the offset). It
// also takes callbacks from any thread to the main thread (ExecuteInUpdate, run by the loop
// every frame) and schedules a callback for a date. The game's own timers use the platform's
// trusted clock instead.
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/scene/MonoBehaviour.h"

#include "framework/TimeManager/ITimeHandler.h"
#include "framework/TimeManager/TimeConfiguration.h"
#include "framework/TimeManager/TimeScheduler.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace fw {

class NTimeManager : public engine::MonoBehaviour, public ITimeHandler {
public:
    // Names one scheduled task, for RemoveActiveTask; 0 names none.
    using TaskToken = int;

    static constexpr const char* kSnapShotDateTimeKey = "SnapShotDateTime";
    static constexpr const char* kSnapShotRealTimeKey = "SnapShotRealTime";

    // The testers' offset (the QA pages write it directly).
    static inline engine::TimeSpan overwrittenTime;

    static engine::DateTime CurrentTime();
    static engine::DateTime Today();
    // MinValue when no snapshot is active (the key is absent, or does not read: logged).
    static engine::DateTime SnapShotTime();
    // The device time of the restore; the device's now when absent or unreadable.
    static engine::DateTime SnapShotRealTime();
    static engine::TimeSpan OverwrittenTime() { return overwrittenTime; }
    static void OverwriteCurrentTime(engine::TimeSpan offset) { overwrittenTime = offset; }

    static const TimeConfiguration& Config();
    static int DayLenght() { return Config().dayDuration; }

    // Queues a callback for the main thread's next frame; callable from any thread.
    static void ExecuteInUpdate(std::function<void()> callback);
    void OnTimeUp(std::function<void()> callback) override { ExecuteInUpdate(std::move(callback)); }
    // Runs what was queued before this call (the loop does this every frame).
    static void RunQueued();

    // Runs `callback` at `date` (on the main thread, at the next frame after its timer), or at
    // once on this thread when the date is not ahead by a whole second. Returns its token.
    TaskToken ScheduleNewTask(std::function<void()> callback, engine::DateTime date);
    // Revokes a task not yet run; false when the token names none.
    bool RemoveActiveTask(TaskToken token);
    std::size_t activeTaskCount() const { return tasks_->map.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Shared with the callbacks in flight, which may outlive the component.
    struct Tasks {
        std::map<TaskToken, std::unique_ptr<TimeScheduler>> map;
    };
    std::shared_ptr<Tasks> tasks_ = std::make_shared<Tasks>();
    TaskToken lastToken_ = 0;
};

} // namespace fw
