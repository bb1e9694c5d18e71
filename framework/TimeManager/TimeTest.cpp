/*
 * Schedules a callback five seconds ahead and stores its date in the preferences, from which Start
 * schedules it again after a restart; OnTimeUp deletes the date. The other operations read the day
 * model and show the result through feedback or the log. Clock() may return null, so its callers
 * test it before scheduling.
 */
#include "framework/TimeManager/TimeTest.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/FindObjects.h"

#include "framework/TimeManager/NTimeManager.h"

namespace fw {

NTimeManager* TimeTest::Clock() {
    if (!clock) clock = engine::FindObjectOfType<NTimeManager>();
    return clock.Get();
}

void TimeTest::Show(const std::string& text) {
    if (feedback) feedback(text);
}

void TimeTest::Start() {
    if (!engine::PlayerPrefs::HasKey(prefKey)) return;
    engine::DateTime date;
    if (!engine::DateTime::TryParse(engine::PlayerPrefs::GetString(prefKey), date)) {
        // The unreadable date stays stored, so this warning returns at each start until SetTimer
        // overwrites it.
        engine::Log::Warning("TimeTest: the stored timer date does not read");
        return;
    }
    // A date that passed while the game was closed is not ahead, so the callback runs at once,
    // inside Start.
    if (auto* c = Clock())
        c->ScheduleNewTask(
            [self = engine::Handle<TimeTest>(this)] {
                // The task may outlive this component, so it holds a handle and tests it instead
                // of capturing a bare pointer.
                if (self) self->OnTimeUp();
            },
            date);
}

void TimeTest::SetTimer() {
    engine::DateTime date = engine::platform::Platform::deviceClock()->Now().AddSeconds(5);
    if (auto* c = Clock())
        c->ScheduleNewTask(
            [self = engine::Handle<TimeTest>(this)] {
                if (self) self->OnTimeUp();
            },
            date);
    // Stored even when no clock was found, so a later Start can still schedule it.
    engine::PlayerPrefs::SetString(prefKey, date.ToString());
}

void TimeTest::OnTimeUp() {
    Show("Time Up");
    engine::PlayerPrefs::DeleteKey(prefKey);
}

void TimeTest::GetPeriodNameByBlock(int index) {
    Show(std::string(ToString(NTimeManager::Config().GetPeriobByBlockIndex(index))));
}

void TimeTest::GetTotalDays() { Show(std::to_string(NTimeManager::DayLenght())); }

void TimeTest::GetArrangedInfo() {
    for (const auto& entry : NTimeManager::Config().GetArrangedTimeDay())
        engine::Log::Info(std::string(ToString(entry.ownerPeriod)));
}

void TimeTest::GetCurrentBlock() {
    const auto& config = NTimeManager::Config();
    int block = config.GetCurrentTimePeriod(NTimeManager::CurrentTime());
    engine::Log::Info("Curernt Block : " + std::to_string(block));
    engine::Log::Info("Curren Period Name : " + std::string(ToString(config.GetPeriobByBlockIndex(block))));
}

} // namespace fw
