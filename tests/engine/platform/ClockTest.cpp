// The trusted clock must ignore wall-clock changes during a run and never start below the time
// an earlier run stored; the fakes must move only when told.
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopDeviceClock.h"
#include "engine/platform/DesktopTrustedClock.h"
#include "engine/platform/Platform.h"

#include "support/ScratchDir.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace engine;
using namespace engine::platform;

namespace {

// The two time sources a clock reads, turned by hand: the wall clock, which a player can change,
// and the time elapsed in the run. Moving one without the other imitates a changed system clock.
struct ManualSources {
    std::int64_t wallUtcTicks = DateTime(2025, 3, 1, 9, 0, 0, DateTimeKind::Utc).Ticks();
    TimeSpan elapsed;
};

class TrustedClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        DateTime::SetClockSource([this] { return sources.wallUtcTicks; });
        // A fixed offset of two hours keeps local times independent of the machine's time zone.
        DateTime::SetLocalOffsetSource([] { return TimeSpan(2, 0, 0); });
    }
    // Reads the fixture's field at each call, so clocks made in one test share the same elapsed
    // time.
    DesktopTrustedClock::ElapsedSource Elapsed() {
        return [this] { return sources.elapsed; };
    }
    ManualSources sources;
    test::ScratchDir dir;
    // Built from dir, so it has to be declared after it.
    std::filesystem::path file = dir / "trusted-clock";
};

TEST_F(TrustedClockTest, IgnoresWallClockJumpsDuringARun) {
    DesktopTrustedClock clock(file, Elapsed());
    DateTime start = clock.UtcNow();
    EXPECT_EQ(start, DateTime(2025, 3, 1, 9, 0, 0));
    EXPECT_EQ(start.Kind(), DateTimeKind::Utc);

    sources.wallUtcTicks += TimeSpan(3, 0, 0, 0).Ticks(); // the player winds the clock 3 days on
    sources.elapsed = TimeSpan::FromSeconds(90);
    // Only the 90 elapsed seconds count: 09:01:30 on 1 March, without the 3 days.
    EXPECT_EQ(clock.UtcNow(), start.AddSeconds(90));

    sources.wallUtcTicks -= TimeSpan(10, 0, 0, 0).Ticks(); // and back
    // The wall clock now stands 7 days before the start, and the result is still the same.
    EXPECT_EQ(clock.UtcNow(), start.AddSeconds(90));
    EXPECT_EQ(clock.Now(), start.AddSeconds(90).AddHours(2));
    EXPECT_EQ(clock.Now().Kind(), DateTimeKind::Local);
}

TEST_F(TrustedClockTest, NextRunNeverStartsBelowTheStoredTime) {
    DateTime reached;
    {
        DesktopTrustedClock first(file, Elapsed());
        // The first run reaches 14:00 on 1 March, 5 hours after its start at 09:00.
        sources.elapsed = TimeSpan::FromHours(5);
        reached = first.UtcNow();
    }                                                     // persisted on destruction
    sources.wallUtcTicks -= TimeSpan(2, 0, 0, 0).Ticks(); // wound back between runs
    sources.elapsed = TimeSpan::FromHours(7);
    LogCapture logs;
    DesktopTrustedClock second(file, Elapsed());
    // The wall clock says 27 February 09:00, below the stored 14:00 of 1 March, so the stored time
    // wins. The elapsed source already stood at 7 hours when this clock was made; only what passes
    // after that is added.
    EXPECT_EQ(second.UtcNow(), reached);
    ASSERT_TRUE(second.persistedFloor().has_value());
    EXPECT_EQ(*second.persistedFloor(), reached);
    sources.elapsed += TimeSpan::FromSeconds(10);
    EXPECT_EQ(second.UtcNow(), reached.AddSeconds(10));

    // A wall clock ahead of the floor is taken as it is.
    sources.wallUtcTicks += TimeSpan(30, 0, 0, 0).Ticks();
    // This path holds no stored time, so the start is the wall clock's 29 March 09:00.
    DesktopTrustedClock third(dir / "other", Elapsed());
    EXPECT_EQ(third.UtcNow(), DateTime(sources.wallUtcTicks));
}

// One run under a system clock set to the year 9999 must not pin the game there for good.
TEST_F(TrustedClockTest, AStoredTimeFarAheadOfTheSystemIsDroppedAndAnchoredAnew) {
    const std::int64_t honest = sources.wallUtcTicks;
    // The clock made and destroyed on the next line leaves a time in the year 9999 in the file.
    sources.wallUtcTicks = DateTime(9999, 1, 1, 0, 0, 0, DateTimeKind::Utc).Ticks();
    { DesktopTrustedClock pinned(file, Elapsed()); }
    sources.wallUtcTicks = honest;
    LogCapture logs;
    DesktopTrustedClock clock(file, Elapsed());
    EXPECT_EQ(clock.UtcNow(), DateTime(honest));
    // The stored time is dropped whole, not cut down to the bound, so this clock starts with no
    // floor.
    EXPECT_FALSE(clock.persistedFloor().has_value());
    EXPECT_TRUE(logs.Contains("too far ahead of the system time"));
    // Opened while the clock before it is still alive, so the new anchor must have been written
    // without waiting for a destructor.
    DesktopTrustedClock next(file, Elapsed());
    ASSERT_TRUE(next.persistedFloor().has_value());
    EXPECT_EQ(*next.persistedFloor(), DateTime(honest)) << "the new anchor is stored";

    // Within the bound the stored time still wins.
    sources.wallUtcTicks = honest - (DesktopTrustedClock::kMaxAheadOfSystem - TimeSpan::FromHours(1)).Ticks();
    // The system time is now one hour short of the bound behind the stored time, which is
    // therefore still accepted.
    DesktopTrustedClock behind(file, Elapsed());
    EXPECT_EQ(behind.UtcNow(), DateTime(honest));
}

TEST_F(TrustedClockTest, StoresTheFloorWhileRunningNotOnlyAtExit) {
    DesktopTrustedClock clock(file, Elapsed());
    // One second past the interval, so the reading on the next line is the one that has to write
    // the file.
    sources.elapsed = DesktopTrustedClock::kPersistEvery + TimeSpan::FromSeconds(1);
    DateTime now = clock.UtcNow();
    // A crash now (no destructor) must still leave this time behind.
    DesktopTrustedClock reader(file, Elapsed());
    ASSERT_TRUE(reader.persistedFloor().has_value());
    EXPECT_EQ(*reader.persistedFloor(), now);
}

TEST_F(TrustedClockTest, UnreadableStateFileIsIgnoredAndReplaced) {
    // Text that does not parse counts as no stored time: the clock logs it and starts from the
    // wall clock.
    std::ofstream(file) << "not a number\n";
    LogCapture logs;
    DesktopTrustedClock clock(file, Elapsed());
    EXPECT_FALSE(clock.persistedFloor().has_value());
    EXPECT_EQ(clock.UtcNow(), DateTime(2025, 3, 1, 9, 0, 0));
    EXPECT_TRUE(logs.Contains("unreadable"));
    // The earlier clock has not been destroyed yet, so finding a floor here means the bad file was
    // already replaced.
    DesktopTrustedClock again(file, Elapsed());
    EXPECT_TRUE(again.persistedFloor().has_value());
}

TEST_F(TrustedClockTest, SimulatedTimeFollowsItsSourceAndTouchesNoFile) {
    double seconds = 0;
    auto clock = DesktopTrustedClock::FollowSimulatedTime(DateTime(2024, 6, 1, 8, 0, 0, DateTimeKind::Utc),
                                                          [&] { return seconds; });
    seconds = 2.5;
    EXPECT_EQ(clock->UtcNow(), DateTime(2024, 6, 1, 8, 0, 2, 500));
    // Even an explicit Persist must leave no state file behind.
    clock->Persist();
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(FakeClocks, MoveOnlyWhenTold) {
    auto fakes = Platform::UseFakes();
    fakes.trustedClock->SetUtcOffset(TimeSpan(-5, 0, 0));
    fakes.trustedClock->Set(DateTime(2024, 2, 28, 23, 0, 0, DateTimeKind::Local));
    // Local 23:00 at an offset of -5 hours is 04:00 UTC on the next day, 29 February, as 2024 is a
    // leap year.
    EXPECT_EQ(Platform::trustedClock()->UtcNow(), DateTime(2024, 2, 29, 4, 0, 0));
    fakes.trustedClock->Advance(TimeSpan::FromHours(2));
    // Two hours after 23:00 local time, so the local date changes as well.
    EXPECT_EQ(Platform::trustedClock()->Now(), DateTime(2024, 2, 29, 1, 0, 0));
    fakes.trustedClock->SetAvailable(false);
    EXPECT_FALSE(Platform::trustedClock()->IsAvailable());

    fakes.deviceClock->SetUtcOffset(TimeSpan(1, 0, 0));
    fakes.deviceClock->Set(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(Platform::deviceClock()->Now(), DateTime(2024, 1, 1, 1, 0, 0));
    EXPECT_EQ(Platform::deviceClock()->UtcOffset(), TimeSpan(1, 0, 0));
}

TEST(PlatformRegistry, ResetRestoresDesktopDefaults) {
    auto fakes = Platform::UseFakes();
    EXPECT_EQ(Platform::deviceClock().get(), fakes.deviceClock.get());
    Platform::UseDefaults();
    // The fakes are still held here, so a different address really means another object.
    EXPECT_NE(Platform::deviceClock().get(), fakes.deviceClock.get());
    EXPECT_NE(dynamic_cast<DesktopDeviceClock*>(Platform::deviceClock().get()), nullptr);
}

} // namespace
