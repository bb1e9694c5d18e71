// The framework clock's arithmetic (offset, snapshot), its main-thread queue, its scheduler and
// the day model.
#include "engine/core/Log.h"
#include "engine/core/WorkerTimer.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"

#include "framework/TimeManager/CastleTime.h"
#include "framework/TimeManager/NTimeManager.h"
#include "framework/TimeManager/TimeTest.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;
using engine::DateTime;
using engine::TimeSpan;
using fw::NTimeManager;

// Makes time fully test-driven: the device clock stands at a fixed evening with no UTC offset,
// preferences live in memory, and worker timers move when a test advances them. The device clock
// and the worker timer are separate, so moving one leaves the other where it was.
class ClockTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::PlayerPrefs::UseMemory();
        fakes = engine::platform::Platform::UseFakes();
        fakes.deviceClock->SetUtcOffset(TimeSpan(0, 0, 0));
        fakes.deviceClock->Set(DateTime(2024, 3, 10, 22, 30, 0, engine::DateTimeKind::Local));
        engine::WorkerTimer::UseManualClock(true);
    }
    DateTime DeviceNow() { return fakes.deviceClock->Now(); }
    engine::platform::Platform::Fakes fakes;
};

TEST_F(ClockTest, OffsetShiftsCurrentTimeAndTodayByWholeDays) {
    EXPECT_EQ(NTimeManager::CurrentTime(), DeviceNow());
    // The span is 2 days and 3 hours, hence the 51 hours below. Today takes the 2 days alone: 10
    // March + 2 = 12 March, while CurrentTime already reads 01:30 on 13 March.
    NTimeManager::OverwriteCurrentTime(TimeSpan(2, 3, 0, 0));
    EXPECT_EQ(NTimeManager::CurrentTime(), DeviceNow().AddHours(51));
    // 22:30 + 51 h crosses three midnights, but Today adds the offset's whole days only.
    EXPECT_EQ(NTimeManager::Today(), DateTime(2024, 3, 12));
}

TEST_F(ClockTest, SnapshotTimeRunsOnFromTheRestore) {
    engine::PlayerPrefs::SetString(NTimeManager::kSnapShotDateTimeKey, "2023-06-01 12:00:00.0000000");
    engine::PlayerPrefs::SetString(NTimeManager::kSnapShotRealTimeKey, DeviceNow().AddMinutes(-10).ToString());
    // The clock reads snapshot + (device now - restore time) + offset: 12:00 plus the 10 minutes
    // since the restore gives 12:10, and the one-hour offset set next makes it 13:10.
    EXPECT_EQ(NTimeManager::CurrentTime(), DateTime(2023, 6, 1, 12, 10, 0));
    NTimeManager::overwrittenTime = TimeSpan(1, 0, 0);
    EXPECT_EQ(NTimeManager::CurrentTime(), DateTime(2023, 6, 1, 13, 10, 0));

    // Restored two device days ago: the snapshot's date plus two days.
    NTimeManager::overwrittenTime = {};
    // From 8 March 23:59 to 10 March 22:30 is under 48 hours, yet the dates differ by two. Today
    // counts that date difference, giving 1 June + 2 = 3 June; whole elapsed days would give 2
    // June.
    engine::PlayerPrefs::SetString(NTimeManager::kSnapShotRealTimeKey, "2024-03-08 23:59:00");
    EXPECT_EQ(NTimeManager::Today(), DateTime(2023, 6, 3));
}

TEST_F(ClockTest, UnreadableSnapshotTimeIsTreatedAsAbsentAndLoggedOnce) {
    engine::LogCapture logs;
    // The bad text is read twice but must be reported once, because the clock is read far too
    // often to log on each call.
    engine::PlayerPrefs::SetString(NTimeManager::kSnapShotDateTimeKey, "yesterday-ish");
    EXPECT_EQ(NTimeManager::CurrentTime(), DeviceNow());
    EXPECT_EQ(NTimeManager::CurrentTime(), DeviceNow());
    EXPECT_EQ(logs.Count("SnapShotDateTime"), 1);

    // A readable snapshot time with an unreadable restore time reads the restore as now.
    engine::PlayerPrefs::SetString(NTimeManager::kSnapShotDateTimeKey, "2023-06-01 12:00:00");
    engine::PlayerPrefs::SetString(NTimeManager::kSnapShotRealTimeKey, "garbage");
    // With the restore taken as now, no time has elapsed since it, so the clock shows the snapshot
    // time itself.
    EXPECT_EQ(NTimeManager::CurrentTime(), DateTime(2023, 6, 1, 12, 0, 0));
}

TEST_F(ClockTest, QueuedCallbacksRunNextFrameInOrderFromAnyThread) {
    std::vector<int> ran;
    NTimeManager::ExecuteInUpdate(nullptr); // ignored
    NTimeManager::ExecuteInUpdate([&] { ran.push_back(1); });
    std::thread worker([&] {
        NTimeManager::ExecuteInUpdate([&] { ran.push_back(2); });
        NTimeManager::ExecuteInUpdate([&] {
            ran.push_back(3);
            NTimeManager::ExecuteInUpdate([&] { ran.push_back(4); }); // waits for the next frame
        });
    });
    // Joining before the first frame fixes the order 1, 2, 3 and means that no other thread is
    // running when the callbacks touch the vector.
    worker.join();
    EXPECT_TRUE(ran.empty());
    Step();
    // Callback 3 queued callback 4 while this frame was running the queue. Taking it in the same
    // frame would let a callback that requeues itself hold the frame forever.
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
}

// Adds a live clock component to the frozen time of the base fixture. Its tasks are due by
// worker-timer time, while their delay is worked out from the clock's reading when they are
// scheduled.
class SchedulerTest : public ClockTest {
protected:
    void SetUp() override {
        ClockTest::SetUp();
        clock = engine::GameObject::Create("Clock")->AddComponent<NTimeManager>();
    }
    // Lets the timer worker's time pass, then runs one frame so the main thread takes the work.
    void Pass(std::chrono::milliseconds ms) {
        // The timer has to fire first and hand its work over; the frame after it is what runs the
        // callback. In the other order the callback would wait for a further frame.
        engine::WorkerTimer::AdvanceManualClock(ms);
        Step();
    }
    NTimeManager* clock = nullptr;
};

TEST_F(SchedulerTest, RunsOnceOnTheMainThreadAfterTheDelay) {
    int runs = 0;
    std::thread::id thread;
    clock->ScheduleNewTask(
        [&] {
            ++runs;
            thread = std::this_thread::get_id();
        },
        DeviceNow().AddSeconds(90));
    // One millisecond short of the 90 s delay, so the next Pass of 1 ms lands exactly on the due
    // time.
    Pass(89'999ms);
    EXPECT_EQ(runs, 0);
    Pass(1ms);
    EXPECT_EQ(runs, 1);
    // The callback recorded its own thread, which must be the test's thread and not the timer
    // worker.
    EXPECT_EQ(thread, std::this_thread::get_id());
    // More than two further delays go by, which would show up a timer that repeats.
    Pass(200'000ms);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(clock->activeTaskCount(), 0u);
}

TEST_F(SchedulerTest, PastOrSubSecondDatesRunAtOnce) {
    int runs = 0;
    // A return of 0 means that nothing was scheduled and there is no id to revoke. The callback
    // has already run inside the call.
    EXPECT_EQ(clock->ScheduleNewTask([&] { ++runs; }, DeviceNow().AddSeconds(-5)), 0);
    // 900 ms cut to whole seconds is 0, so this date counts as due already.
    EXPECT_EQ(clock->ScheduleNewTask([&] { ++runs; }, DeviceNow().AddMilliseconds(900)), 0);
    EXPECT_EQ(runs, 2);
}

TEST_F(SchedulerTest, DelayIsWholeSecondsOfTheClocksOwnTime) {
    // The date is compared with the framework clock, offset included.
    NTimeManager::overwrittenTime = TimeSpan(0, 1, 0);
    int runs = 0;
    // The framework clock is one minute ahead of the device, so 70.7 s - 60 s leaves 10.7 s, cut
    // to 10 s. That is why exactly 10,000 ms is enough; ignoring the offset would leave a delay of
    // 70 s.
    clock->ScheduleNewTask([&] { ++runs; }, DeviceNow().AddSeconds(70.7));
    Pass(10'000ms);
    EXPECT_EQ(runs, 1);
}

TEST_F(SchedulerTest, RevokedTasksNeverRunEvenForTheSameCallback) {
    int a = 0, b = 0;
    auto callback = [&] { ++a; };
    // The same callable is scheduled twice on purpose. Tasks are told apart by the returned id, so
    // one can be revoked without touching the other.
    auto first = clock->ScheduleNewTask(callback, DeviceNow().AddSeconds(10));
    auto second = clock->ScheduleNewTask(callback, DeviceNow().AddSeconds(20));
    auto other = clock->ScheduleNewTask([&] { ++b; }, DeviceNow().AddSeconds(10));
    EXPECT_NE(first, second);
    EXPECT_TRUE(clock->RemoveActiveTask(second));
    // An id works once: revoking it again reports false, as does the id of a task that has already
    // run.
    EXPECT_FALSE(clock->RemoveActiveTask(second));
    EXPECT_TRUE(clock->RemoveActiveTask(first));
    Pass(30'000ms);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(clock->RemoveActiveTask(other)); // already ran
}

TEST_F(SchedulerTest, DestroyedClockRevokesItsTimers) {
    int runs = 0;
    clock->ScheduleNewTask([&] { ++runs; }, DeviceNow().AddSeconds(5));
    engine::Destroy(clock->gameObject());
    // A frame passes between Destroy and the due time, so the timer comes due with its owner
    // already gone.
    Step();
    Pass(10'000ms);
    EXPECT_EQ(runs, 0);
    // Not running the callback is not enough; the timer itself must have left the worker's list.
    EXPECT_EQ(engine::WorkerTimer::PendingCount(), 0u);
}

TEST_F(SchedulerTest, RealTimersFireOnTheWorkerToo) {
    // Switches back from the manual clock, so this test needs about a second of real time.
    engine::WorkerTimer::UseManualClock(false);
    int runs = 0;
    clock->ScheduleNewTask([&] { ++runs; }, DeviceNow().AddSeconds(1));
    EXPECT_TRUE(StepUntil(
        [&] {
            // The timer now runs on real time while frames can go by much faster, so each check
            // sleeps to let that time pass.
            std::this_thread::sleep_for(5ms);
            return runs == 1;
        },
        1000));
}

TEST_F(SchedulerTest, DemoTimerSurvivesARestartThroughItsKey) {
    std::string shown;
    auto* demo = engine::GameObject::Create("Demo")->AddComponent<fw::TimeTest>();
    demo->feedback = [&](const std::string& t) { shown = t; };
    demo->SetTimer();
    // The stored key is the one thing that carries the timer over to the second component.
    ASSERT_TRUE(engine::PlayerPrefs::HasKey("TIME_MANAGER_TEST"));
    engine::Destroy(demo->gameObject());
    Step();

    // A new run: the stored date is read back and scheduled again.
    auto* again = engine::GameObject::Create("Demo2")->AddComponent<fw::TimeTest>();
    again->feedback = [&](const std::string& t) { shown = t; };
    Step(); // Start
    // Both times have to move: the device clock is what dates are compared with, while Pass moves
    // the worker that fires the task.
    fakes.deviceClock->Advance(TimeSpan::FromSeconds(2));
    Pass(5'000ms);
    EXPECT_EQ(shown, "Time Up");
    // The key goes away once the time is up, so a later start finds no stored date to schedule.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("TIME_MANAGER_TEST"));
}

TEST(TimeConfigurationTest, ArrangesPeriodsInMapOrderAndFillsTheDay) {
    // Night appears twice. The first entry wins, so Night has 6 blocks, not 99 or 105.
    fw::TimeConfiguration config = fw::TimeConfiguration::FromJson(R"({"dayDuration": 24, "colorByPeriod": [
        {"key": "Night", "value": {"blocksOnDay": 6}},
        {"key": "Day", "value": {"blocksOnDay": 12}},
        {"key": "Night", "value": {"blocksOnDay": 99}}]})");
    auto day = config.GetArrangedTimeDay();
    // Night fills blocks 0 to 5 and Day 6 to 17. The 24 - 18 = 6 blocks left over are filler,
    // owned by none and coloured mid-grey.
    ASSERT_EQ(day.size(), 24u);
    EXPECT_EQ(day[0].ownerPeriod, fw::eDayPeriods::Night);
    EXPECT_EQ(day[6].ownerPeriod, fw::eDayPeriods::Day);
    EXPECT_EQ(day[18].ownerPeriod, fw::eDayPeriods::none);
    EXPECT_FLOAT_EQ(day[18].textColor.r, 0.5f);
    EXPECT_EQ(config.GetPeriobByBlockIndex(5), fw::eDayPeriods::Night);
    EXPECT_EQ(config.GetPeriobByBlockIndex(6), fw::eDayPeriods::Day);
    EXPECT_EQ(config.GetPeriobByBlockIndex(18), fw::eDayPeriods::none);
    // An index below zero gets the same answer as one past the last period, so callers need no
    // range check of their own.
    EXPECT_EQ(config.GetPeriobByBlockIndex(-1), fw::eDayPeriods::none);
    EXPECT_EQ(config.GetBlocksPerPeriod(fw::eDayPeriods::Night), 6);
    EXPECT_EQ(config.GetBlocksPerPeriod(fw::eDayPeriods::Dusk), 0);

    config.dayDuration = 10; // the periods already exceed the day: no filler
    // All 6 + 12 = 18 blocks stay: a short day does not cut the periods down to 10.
    EXPECT_EQ(config.GetArrangedTimeDay().size(), 18u);
}

TEST(TimeConfigurationTest, CurrentBlockIsTheHourWithDefaults) {
    fw::TimeConfiguration config;
    // Minutes and seconds are dropped, so 17:59:59 is still block 17.
    EXPECT_EQ(config.GetCurrentTimePeriod(DateTime(2024, 5, 5, 17, 59, 59)), 17);
    config.dayDuration = 0;
    // With a day length of 0 the count does not wrap. 2 January 2000 at 01:00 is 24 + 1 = 25 hours
    // after the start of that year.
    EXPECT_EQ(config.GetCurrentTimePeriod(DateTime(2000, 1, 2, 1, 0, 0)), 25);
    config.hourDurationInMinutes = 0; // no division by zero
    EXPECT_EQ(config.GetCurrentTimePeriod(DateTime(2000, 1, 2, 1, 0, 0)), 0);
}

TEST(TimeConfigurationTest, TheInstalledAssetLoads) {
    EXPECT_EQ(NTimeManager::DayLenght(), 24);
    EXPECT_FALSE(NTimeManager::Config().colorByPeriod.empty());
}

TEST(CastleTimeTest, DayNumbersCountFrom1899AndTheDayStartsAtEight) {
    auto fakes = engine::platform::Platform::UseFakes();
    fakes.deviceClock->SetUtcOffset(TimeSpan(0, 0, 0));
    fakes.deviceClock->Set(DateTime(1900, 1, 1, 7, 0, 0, engine::DateTimeKind::Local));
    // The count puts 31 December 1899 at 1, so 1 January 1900 is 2. At 07:00 the game day has not
    // begun, so Day still gives 1.
    EXPECT_EQ(fw::CastleTime::Today(), 2);
    EXPECT_EQ(fw::CastleTime::Day(), 1);
    // From here the simulated time replaces the device clock, which still stands at 07:00. Eight
    // o'clock sharp already belongs to the new day.
    fw::CastleTime::SetSimulatedTime(DateTime(1900, 1, 1, 8, 0, 0));
    EXPECT_EQ(fw::CastleTime::Day(), 2);
    EXPECT_EQ(fw::CastleTime::Now(), DateTime(1900, 1, 1, 8, 0, 0));
}

} // namespace
