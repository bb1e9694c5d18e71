/*
 * Runs the need timers, the stat store and the pause handling in a headless scene on fake clocks.
 * A dated need has no running counter: its level follows from the seconds between a stored start
 * date and the trusted clock, so a test picks a level by storing a date in the past. A timer's
 * loop then turns the date into a stat when it starts, refreshes, refills or resumes. Sleep and
 * the plain Timer drain their stat directly instead. Tests that simulate time away create a
 * SongOfTime before they send pause and resume.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Loop.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"

#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Interactions/ShowerheadBehaviour.h"
#include "game/Needs/CleanTimer.h"
#include "game/Needs/HungerTimer.h"
#include "game/Needs/LoveTimer.h"
#include "game/Needs/SleepTimer.h"
#include "game/Needs/Timer.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Pet/SpriteController.h"
#include "game/Time/DateEvents.h"
#include "game/Time/SongOfTime.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::DateTime;
using engine::PlayerPrefs;
using engine::TimeSpan;

// Both clocks start at the same instant, so trusted and device time differ only where a test
// advances them by different spans.
class NeedTimerTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        fakes_ = engine::platform::Platform::UseFakes();
        fakes_.trustedClock->Set(base_);
        fakes_.deviceClock->Set(base_);
    }

    void FinishTutorial() { PlayerPrefs::SetString("FIRST_TUTORIAL_", "DONE"); }
    // Stores only the date; the stat keeps its old value until a timer runs. With 300 s of grace
    // and a fall of 3300 s, a start 1950 s ago means 1650 s of fall, which is level 50. The date
    // counts from base_, so after the trusted clock has been advanced the need is older than the
    // argument says.
    void StartedAgo(const std::string& name, double seconds) {
        DateEvents::UpdateDatePair(name, base_.AddSeconds(-seconds));
    }
    // Measures from the trusted clock's present time, so it returns the value given to StartedAgo
    // only while that clock still stands at base_.
    double SinceStart(const std::string& name) {
        return (fakes_.trustedClock->Now() - DateEvents::GetDate(name)).TotalSeconds();
    }
    // No frame is stepped between pause and resume. The loops therefore can't notice the time
    // passing, and a change seen right after this call comes from the resume itself.
    void AwayFor(TimeSpan trusted, TimeSpan device) {
        engine::Loop::NotifyPause(true);
        fakes_.trustedClock->Advance(trusted);
        fakes_.deviceClock->Advance(device);
        engine::Loop::NotifyPause(false);
    }

    template <typename T>
    T* Make(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }

    // The pet's animator with the flags the timers drive.
    engine::Animator* MakePetAnimator() {
        auto controller = std::make_shared<engine::AnimatorController>("Pet");
        // Flag names are case-sensitive. The hunger and love tests read the capitalised flags, the
        // sleep and fun tests the lower-case ones, so both spellings have to exist.
        for (const char* flag : {"Sad", "Happy", "Hungry", "happy", "sad"}) controller->AddBool(flag);
        controller->AddState("Idle");
        auto* go = engine::GameObject::Create("Axolotl");
        auto* anim = go->AddComponent<engine::Animator>(controller);
        go->AddComponent<SpriteController>()->petAnim = anim;
        return anim;
    }

    DateTime base_{2026, 3, 5, 12, 0, 0, engine::DateTimeKind::Local};
    engine::platform::Platform::Fakes fakes_;
};

float Food() { return AxolotlStats::GetStat(eAxolotlStat::FOOD); }

TEST_F(NeedTimerTest, LevelsAlongTheCurve) {
    // One second past the grace costs 1 / 3300 of the fall, about 0.0303 points, hence 99.9697 at
    // 301 s.
    const std::pair<double, float> cases[] = {
        {0.0, 100.0f}, {299.0, 100.0f}, {301.0, 99.9697f}, {1950.0, 50.0f}, {3600.0, 0.0f}};
    auto* timer = Make<HungerTimer>("Hunger");
    Step(1);
    for (const auto& [ago, level] : cases) {
        SCOPED_TRACE(ago);
        StartedAgo(HungerTimer::timerString, ago);
        // No level in the table is 42, so a match proves that RestartTimer wrote the stat, and did
        // so at once, without a step.
        AxolotlStats::SetStat(eAxolotlStat::FOOD, 42.0f);
        timer->RestartTimer();
        EXPECT_NEAR(Food(), level, 1e-3f);
    }
}

TEST_F(NeedTimerTest, EndedCurveShowsItsLookOnlyAfterTheTutorial) {
    // During the first tutorial the stat keeps its last stored value.
    auto* anim = MakePetAnimator();
    anim->SetBool("Happy", true);
    // One second past the end of the curve at 300 + 3300 = 3600 s, so the level by date is already
    // 0.
    StartedAgo(HungerTimer::timerString, 3601.0);
    AxolotlStats::SetStat(eAxolotlStat::FOOD, 42.0f);
    auto* particlesGo = engine::GameObject::Create("HungerParticles");
    particlesGo->SetActive(false);
    auto* timer = Make<HungerTimer>("Hunger");
    timer->hungerParticles[0] = particlesGo;
    AxolotlEvolution::SetAge(static_cast<int>(eAxolotlAge::BABY));
    // Three frames are more than the single frame the empty look waits for. An unchanged 42 is
    // therefore due to the tutorial and not to the delay.
    Step(3);
    EXPECT_FLOAT_EQ(Food(), 42.0f);
    EXPECT_FALSE(particlesGo->activeSelf());

    FinishTutorial();
    timer->RestartTimer();
    EXPECT_FLOAT_EQ(Food(), 42.0f); // the look waits one frame
    Step(1);
    EXPECT_FLOAT_EQ(Food(), 0.0f);
    EXPECT_TRUE(particlesGo->activeSelf());
    EXPECT_TRUE(anim->GetBool("Hungry"));
    EXPECT_FALSE(anim->GetBool("Happy"));

    // Fed: the next loop run clears the hungry look on its first pass.
    HungerTimer::instance->AddValue(18);
    EXPECT_FALSE(anim->GetBool("Hungry"));
    // The deficit of 3301 s is capped at 3300 before the refill takes off 18 * 33 = 594 s. That
    // leaves 2706 s, or 18 points.
    EXPECT_NEAR(Food(), 18.0f, 0.01f);
}

TEST_F(NeedTimerTest, LoveCurveDrivesTheSadFlag) {
    FinishTutorial();
    auto* anim = MakePetAnimator();
    StartedAgo(LoveTimer::timerString, 4000.0);
    auto* timer = Make<LoveTimer>("Love");
    Step(2);
    EXPECT_TRUE(anim->GetBool("Sad"));
    // The 4000 s old need counts as just empty, so 19 points bring it to level 19. AddValue
    // restarts the loop itself, which is why the flag is checked without a step.
    timer->AddValue(19);
    EXPECT_FALSE(anim->GetBool("Sad"));
}

TEST_F(NeedTimerTest, EndedCurveKeepsItsValueDuringAnEvolution) {
    FinishTutorial();
    auto* growth = Make<ExperienceBehaviour>("Growth");
    // Set before the timer's first run: an ended curve must neither write 0 nor show the dirt
    // while the pet evolves.
    growth->isEvolving = true;
    StartedAgo(CleanTimer::timerString, 5000.0);
    AxolotlStats::SetStat(eAxolotlStat::CLEAN, 30.0f);
    auto* dirt = engine::GameObject::Create("Dirt");
    dirt->SetActive(false);
    auto* shower = Make<ShowerheadBehaviour>("Shower");
    shower->adultDirt.push_back(dirt);
    auto* timer = Make<CleanTimer>("Clean");
    timer->showerhead = shower;
    AxolotlEvolution::SetAge(static_cast<int>(eAxolotlAge::ADULT));
    Step(3);
    EXPECT_FLOAT_EQ(AxolotlStats::GetStat(eAxolotlStat::CLEAN), 30.0f);
    EXPECT_FALSE(dirt->activeSelf());

    growth->isEvolving = false;
    timer->RestartTimer();
    Step(1);
    EXPECT_FLOAT_EQ(AxolotlStats::GetStat(eAxolotlStat::CLEAN), 0.0f);
    EXPECT_TRUE(dirt->activeSelf());
}

TEST_F(NeedTimerTest, RefreshesEveryTwoSecondsOfGameTime) {
    StartedAgo(HungerTimer::timerString, 0.0);
    Make<HungerTimer>("Hunger");
    Step(1);
    EXPECT_FLOAT_EQ(Food(), 100.0f);
    // The trusted clock jumps while game time stands still. This separates the two: the level
    // depends on the trusted clock, the moment of the refresh on game time.
    fakes_.trustedClock->Advance(TimeSpan::FromSeconds(1000));
    StepSeconds(1.9);
    EXPECT_FLOAT_EQ(Food(), 100.0f); // still the cached level
    // Together with the 1.9 s this passes the 2 s wait. Of the 1000 s, 700 lie beyond the grace:
    // 100 - 700 / 33 = 78.79.
    StepSeconds(0.2);
    EXPECT_NEAR(Food(), 78.79f, 0.01f);
}

TEST_F(NeedTimerTest, RefillArithmetic) {
    struct Case {
        double ago;
        int points;
        double sinceStartAfter;
        float level;
    };
    // One point is worth 33 s. From 3000 s ago the deficit is 2700; 18 points leave 2106, and
    // adding the grace back puts the start 2406 s ago. Taking 50 points from a full need creates a
    // deficit of 1650, so 1950 s.
    const Case cases[] = {
        {1000.0, 18, 0.0, 100.0f},    // deficit 106 <= 300: full with a fresh grace period
        {3000.0, 18, 2406.0, 36.18f}, // deficit 2106
        {0.0, -50, 1950.0, 50.0f},    // the party on full needs
        {1.0e9, 18, 3006.0, 18.0f},   // long empty: one feed is 18 points
    };
    auto* timer = Make<HungerTimer>("Hunger");
    Step(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ago);
        StartedAgo(HungerTimer::timerString, c.ago);
        timer->AddValue(c.points);
        EXPECT_DOUBLE_EQ(SinceStart(HungerTimer::timerString), c.sinceStartAfter);
        EXPECT_NEAR(Food(), c.level, 0.01f);
    }
}

TEST_F(NeedTimerTest, PercentagesAndEmptying) {
    auto* timer = Make<LoveTimer>("Love");
    Step(1);
    timer->SetValuePerPercentage(10);
    // Ten percent means 90 points of fall: 90 * 33 + 300 = 3270 s.
    EXPECT_DOUBLE_EQ(SinceStart(LoveTimer::timerString), 3270.0);
    EXPECT_NEAR(AxolotlStats::GetStat(eAxolotlStat::LOVE), 10.0f, 1e-4f);
    timer->SetValuePerPercentage(100);
    // A full need starts now, which grants the whole grace period again.
    EXPECT_DOUBLE_EQ(SinceStart(LoveTimer::timerString), 0.0);
    timer->EmptyTime();
    // Emptying stores the never-date and not a date at the end of the curve, and the stat follows
    // without a step.
    EXPECT_EQ(DateEvents::GetDate(LoveTimer::timerString), DateEvents::NeverDate());
    EXPECT_FLOAT_EQ(AxolotlStats::GetStat(eAxolotlStat::LOVE), 0.0f);
}

TEST_F(NeedTimerTest, StoreOperationsWorkWithoutTimersInTheScene) {
    // With no timer to do it, the store works out the new start dates itself. Sleep takes the 10
    // as it is.
    AxolotlStats::SetStatsAt(10);
    EXPECT_DOUBLE_EQ(SinceStart(HungerTimer::timerString), 3270.0);
    EXPECT_DOUBLE_EQ(SinceStart(CleanTimer::timerString), 3270.0);
    EXPECT_FLOAT_EQ(AxolotlStats::GetStat(eAxolotlStat::SLEEP), 10.0f);
    AxolotlStats::SubtractStatsValue(50); // deficit 2970 + 1650, past the end of the curve
    // Subtracting isn't limited to the end of the curve: 2970 + 1650 + 300 = 4920 s, well past
    // 3600.
    EXPECT_DOUBLE_EQ(SinceStart(LoveTimer::timerString), 4920.0);
    AxolotlStats::SetStat(eAxolotlStat::SLEEP, 60.0f);
    // The reset empties the three dated needs but leaves sleep alone, which the 60 set just before
    // makes visible.
    AxolotlStats::ResetAllStats();
    for (const auto* name : {&LoveTimer::timerString, &HungerTimer::timerString, &CleanTimer::timerString}) {
        EXPECT_EQ(DateEvents::GetDate(*name), DateEvents::NeverDate());
    }
    EXPECT_FLOAT_EQ(Food(), 0.0f);
    EXPECT_FLOAT_EQ(AxolotlStats::GetStat(eAxolotlStat::SLEEP), 60.0f);
}

TEST_F(NeedTimerTest, ResumeCancelsTheWaitingLoopAndStartsOne) {
    Make<SongOfTime>("Song");
    StartedAgo(HungerTimer::timerString, 0.0);
    Make<HungerTimer>("Hunger");
    int writes = 0;
    // The need stays within its grace here, so its level is 100 throughout. Counting write events
    // is what reveals how many loops are running.
    auto sub = AxolotlStats::StatEvents()[static_cast<int>(eAxolotlStat::FOOD)].Subscribe([&](float) { ++writes; });
    Step(1);
    EXPECT_EQ(writes, 1);
    StepSeconds(1.0);
    AwayFor(TimeSpan::Zero(), TimeSpan::Zero()); // the resume restarts the loop: one write now
    EXPECT_EQ(writes, 2);
    writes = 0;
    // Nine seconds hold waits that end at 2, 4, 6 and 8 s. A loop surviving from before the pause
    // would add writes at the odd seconds.
    StepSeconds(9.0);
    EXPECT_EQ(writes, 4); // one loop: a write every 2 s, not two interleaved loops
}

TEST_F(NeedTimerTest, TimeAwayIsCountedByTheFormulaAlone) {
    FinishTutorial();
    Make<SongOfTime>("Song");
    StartedAgo(HungerTimer::timerString, 0.0);
    StartedAgo(LoveTimer::timerString, 0.0);
    Make<HungerTimer>("Hunger");
    Make<LoveTimer>("Love");
    Step(1);
    AwayFor(TimeSpan::FromSeconds(1000), TimeSpan::FromSeconds(1000));
    EXPECT_NEAR(Food(), 78.79f, 0.01f);
    // The absences add up to 1000 + 10800 = 11800 s since the start, far beyond the curve's 3600.
    // The step after it gives the empty look its frame.
    AwayFor(TimeSpan::FromHours(3), TimeSpan::FromHours(3));
    Step(1);
    EXPECT_FLOAT_EQ(Food(), 0.0f);
    EXPECT_FLOAT_EQ(AxolotlStats::GetStat(eAxolotlStat::LOVE), 0.0f);
}

TEST_F(NeedTimerTest, TamperedDeviceClockChangesNothing) {
    FinishTutorial();
    Make<SongOfTime>("Song");
    // A start within the grace would hide a small shift behind a constant 100; at 1000 s the level
    // is already falling.
    StartedAgo(HungerTimer::timerString, 1000.0);
    Make<HungerTimer>("Hunger");
    Step(1);
    const float before = Food();
    const DateTime start = DateEvents::GetDate(HungerTimer::timerString);
    // The player winds the device back five hours, then forward a day: the needs do not move.
    AwayFor(TimeSpan::Zero(), TimeSpan::FromHours(-5));
    AwayFor(TimeSpan::Zero(), TimeSpan::FromHours(29));
    // Long enough for further refreshes. The fake trusted clock doesn't follow game time, so the
    // level must stay exactly equal.
    StepSeconds(4.0);
    EXPECT_FLOAT_EQ(Food(), before);
    EXPECT_EQ(DateEvents::GetDate(HungerTimer::timerString), start);
}

TEST_F(NeedTimerTest, PauseWritesOnceAndResumeRaisesOnce) {
    Make<SongOfTime>("Song");
    int resumes = 0;
    auto sub = SongOfTime::OnResume().Subscribe([&](DateTime) { ++resumes; });
    EXPECT_EQ(SongOfTime::pauseDate(), DateEvents::NeverDate());
    engine::Loop::NotifyPause(true);
    EXPECT_EQ(SongOfTime::pauseDate(), base_);
    // Only the device clock moves, so a date written from it at the resume would differ from base_
    // in the last check.
    fakes_.deviceClock->Advance(TimeSpan::FromSeconds(5));
    engine::Loop::NotifyPause(false);
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(SongOfTime::pauseDate(), base_); // nothing written at the resume
}

TEST_F(NeedTimerTest, SleepDrainsWhileRunningAndOnReturn) {
    Make<SongOfTime>("Song");
    AxolotlStats::SetStat(eAxolotlStat::SLEEP, 50.0f);
    auto* anim = MakePetAnimator();
    Make<SleepTimer>("Sleep");
    Step(1);
    EXPECT_TRUE(anim->GetBool("happy"));
    EXPECT_NEAR(AxolotlStats::GetStat(eAxolotlStat::SLEEP), 49.9f, 1e-4f);
    StepSeconds(1.0);
    // One second costs a full point in steps of 0.1. The tolerance is half a step, too tight to
    // hide a missing or extra one.
    EXPECT_NEAR(AxolotlStats::GetStat(eAxolotlStat::SLEEP), 48.9f, 0.05f);
    const float before = AxolotlStats::GetStat(eAxolotlStat::SLEEP);
    AwayFor(TimeSpan::FromSeconds(1), TimeSpan::FromSeconds(1));
    // A second away costs 0.1, a tenth of a second spent running.
    EXPECT_NEAR(AxolotlStats::GetStat(eAxolotlStat::SLEEP), before - 0.1f, 1e-4f);
}

TEST_F(NeedTimerTest, FunLosesAPointPerSecondAway) {
    Make<SongOfTime>("Song");
    AxolotlStats::SetStat(eAxolotlStat::LOVE, 50.0f);
    auto* fun = Make<Timer>("Fun");
    Step(1);
    // Read after the first step, so that whatever the timer takes on starting isn't counted as
    // time away.
    const float before = AxolotlStats::GetStat(eAxolotlStat::LOVE);
    AwayFor(TimeSpan::FromSeconds(1), TimeSpan::FromSeconds(1));
    EXPECT_NEAR(AxolotlStats::GetStat(eAxolotlStat::LOVE), before - 1.0f, 1e-4f);
    // Created long after the timer started, so the timer has to find the animator when it shows
    // the empty look.
    auto* anim = MakePetAnimator();
    fun->EmptyTime();
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(AxolotlStats::GetStat(eAxolotlStat::LOVE), 0.0f);
    EXPECT_TRUE(anim->GetBool("sad"));
}

} // namespace
} // namespace game
