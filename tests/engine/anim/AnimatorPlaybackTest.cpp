/*
 * Drives AnimatorPlayback directly, with no scene and no frame clock: a test builds a controller,
 * sets parameters, advances by a chosen number of seconds and reads the current state back. The
 * controller describes states and transitions, while each playback keeps its own parameter values
 * and position, so one controller can serve several. A Recorder passed to Advance or Play notes
 * what is entered, left and fired, in order. The first Advance enters the default state, and a
 * transition taken on a condition starts its target at time 0.
 */
#include "engine/anim/AnimatorPlayback.h"
#include "engine/core/Log.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// Passed as the start time of Play to mean that no time is asked for: a state already playing then
// goes on instead of restarting.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Keeps all notices in one list, so their order across kinds can be compared. Events are stored by
// bare name and state changes with a prefix, which keeps the two apart.
struct Recorder : AnimatorPlayback::Listener {
    std::vector<std::string> log;
    void OnStateEnter(int, const AnimatorStateInfo& i) override { log.push_back("enter " + i.name); }
    void OnStateExit(int, const AnimatorStateInfo& i) override { log.push_back("exit " + i.name); }
    void OnAnimationEvent(int, const AnimationEvent& e) override { log.push_back(e.functionName); }
    // Matches whole entries, so "Start" does not count "enter Start".
    int Count(const std::string& s) const { return static_cast<int>(std::count(log.begin(), log.end(), s)); }
};

// Idle (loop) plus a one-shot per way in; every one-shot returns to Idle at its end.
std::shared_ptr<AnimatorController> PetController() {
    auto c = std::make_shared<AnimatorController>("Pet");
    c->AddTrigger("Tap").AddBool("Sleepy").AddInt("Mood").AddFloat("Hunger");
    c->AddState("Idle", 1.f, true);
    for (const char* s : {"Happy", "Sleep", "Sad", "Eat", "Calm", "Hurt"}) c->AddState(s, 0.5f);
    // Order matters here: the first transition whose conditions all hold is taken. Mood 7
    // satisfies both Calm and Hurt, and Calm wins because it is added earlier.
    c->AddTransition("Idle", "Happy").When("Tap");
    c->AddTransition("Idle", "Sleep").When("Sleepy");
    c->AddTransition("Idle", "Calm").WhenNot("Sleepy").Equals("Mood", 7);
    c->AddTransition("Idle", "Sad").Less("Mood", -2);
    // Conditions on one transition are joined by "and": Mood 3 passes both, while Mood 2 is not
    // zero but fails the second.
    c->AddTransition("Idle", "Hurt").NotEqual("Mood", 0).Greater("Mood", 2);
    c->AddTransition("Idle", "Eat").Greater("Hunger", 0.75f);
    for (const char* s : {"Happy", "Sleep", "Sad", "Eat", "Calm", "Hurt"}) c->AddTransition(s, "Idle").ExitTime(1.f);
    return c;
}

TEST(AnimatorPlayback, ConditionsOfEachTypeChooseTheirState) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*set)(AnimatorPlayback&);
        const char* expected;
    } cases[] = {
        {"trigger", [](AnimatorPlayback& p) { p.SetTrigger("Tap"); }, "Happy"},
        {"bool true", [](AnimatorPlayback& p) { p.SetBool("Sleepy", true); }, "Sleep"},
        {"int equals", [](AnimatorPlayback& p) { p.SetInteger("Mood", 7); }, "Calm"},
        {"int equals but bool blocks",
         [](AnimatorPlayback& p) {
             p.SetInteger("Mood", 7);
             p.SetBool("Sleepy", true);
         },
         "Sleep"},
        {"int less", [](AnimatorPlayback& p) { p.SetInteger("Mood", -3); }, "Sad"},
        {"int at the less bound", [](AnimatorPlayback& p) { p.SetInteger("Mood", -2); }, "Idle"},
        {"int greater and not equal", [](AnimatorPlayback& p) { p.SetInteger("Mood", 3); }, "Hurt"},
        {"int at the greater bound", [](AnimatorPlayback& p) { p.SetInteger("Mood", 2); }, "Idle"},
        {"float greater", [](AnimatorPlayback& p) { p.SetFloat("Hunger", 0.8f); }, "Eat"},
        {"float at the bound", [](AnimatorPlayback& p) { p.SetFloat("Hunger", 0.75f); }, "Idle"},
        {"nothing set", [](AnimatorPlayback&) {}, "Idle"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnimatorPlayback p(PetController());
        Recorder r;
        // Enters Idle before the parameters change. The second step of 0.1 s takes the transition
        // and is too short for a 0.5 s one-shot to end and return.
        p.Advance(0.1f, &r);
        c.set(p);
        p.Advance(0.1f, &r);
        EXPECT_EQ(p.CurrentStateInfo(0).name, c.expected);
    }
}

TEST(AnimatorPlayback, NoticesGoOutInOrderAndOneShotsReturnAtTheirExitTime) {
    AnimatorPlayback p(PetController());
    Recorder r;
    // A step of zero seconds still enters the default state and reports it.
    p.Advance(0.f, &r);
    p.SetTrigger("Tap");
    p.Advance(0.1f, &r);
    EXPECT_TRUE(p.CurrentStateInfo(0).IsName("Happy"));
    EXPECT_TRUE(p.CurrentStateInfo(0).IsName("Base Layer.Happy"));
    EXPECT_FALSE(p.GetBool("Tap")) << "the transition consumes its trigger";
    p.Advance(0.3f, &r);
    // The step that took the trigger left Happy at 0, so only these 0.3 s count: 0.3 / 0.5 = 0.6.
    // The next 0.3 s passes the end and returns to Idle.
    EXPECT_NEAR(p.CurrentStateInfo(0).normalizedTime, 0.6f, 1e-5f);
    p.Advance(0.3f, &r);
    EXPECT_EQ(p.CurrentStateInfo(0).name, "Idle");
    EXPECT_EQ(r.log, (std::vector<std::string>{"enter Idle", "exit Idle", "enter Happy", "exit Happy", "enter Idle"}));
}

// A trigger stays set until a transition uses it or ResetTrigger clears it; time alone does not
// remove it. Both halves let Sleep run out with Tap raised on the way, and only the first leaves
// it pending.
TEST(AnimatorPlayback, TriggerWaitsUntilATransitionTakesItOrItIsReset) {
    auto c = PetController();
    {
        AnimatorPlayback p(c);
        p.SetBool("Sleepy", true);
        // One Advance from the start both enters Idle and moves on to Sleep.
        p.Advance(0.1f, nullptr);
        ASSERT_EQ(p.CurrentStateInfo(0).name, "Sleep");
        p.SetBool("Sleepy", false);
        p.SetTrigger("Tap"); // Sleep has no way out on Tap: it stays pending
        p.Advance(0.2f, nullptr);
        EXPECT_TRUE(p.GetBool("Tap"));
        p.Advance(0.4f, nullptr); // back to Idle at the end of Sleep
        EXPECT_EQ(p.CurrentStateInfo(0).name, "Idle");
        // Coming back to Idle used up this step's transition, so the waiting trigger is taken only
        // by the next Advance, however short.
        EXPECT_TRUE(p.GetBool("Tap"));
        p.Advance(0.01f, nullptr);
        EXPECT_EQ(p.CurrentStateInfo(0).name, "Happy");
        EXPECT_FALSE(p.GetBool("Tap"));
    }
    {
        AnimatorPlayback p(c);
        p.SetBool("Sleepy", true);
        p.Advance(0.1f, nullptr);
        p.SetBool("Sleepy", false);
        p.SetTrigger("Tap");
        p.ResetTrigger("Tap");
        p.Advance(0.6f, nullptr);
        p.Advance(0.01f, nullptr);
        EXPECT_EQ(p.CurrentStateInfo(0).name, "Idle");
    }
}

// A transition from Any State is tried before those of the current state, even when it was added
// later. By default it may also lead back to the state already playing.
TEST(AnimatorPlayback, AnyStateTransitionsComeFirstAndHonourTheSelfFlag) {
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Hit").AddBool("Dead");
    c->AddState("Idle", 1.f, true);
    c->AddState("Walk", 1.f, true);
    c->AddState("Hit", 1.f);
    c->AddState("Dead", 1.f, true);
    c->AddTransition("Idle", "Walk").When("Hit"); // loses to the Any State one
    c->AddAnyStateTransition("Hit").When("Hit");
    // Without ToSelf(false), the bool that stays true would restart Dead on each step and its time
    // would never move on.
    c->AddAnyStateTransition("Dead").When("Dead").ToSelf(false);

    AnimatorPlayback p(c);
    Recorder r;
    p.SetTrigger("Hit");
    p.Advance(0.1f, &r);
    EXPECT_EQ(p.CurrentStateInfo(0).name, "Hit");
    p.Advance(0.5f, &r);
    p.SetTrigger("Hit"); // to itself: restarts
    p.Advance(0.1f, &r);
    EXPECT_EQ(p.CurrentStateInfo(0).name, "Hit");
    // The restart puts the state back to 0, and the 0.1 s of the step that did it is not added.
    EXPECT_NEAR(p.CurrentStateInfo(0).normalizedTime, 0.f, 1e-6f);
    EXPECT_EQ(r.Count("enter Hit"), 2);

    p.SetBool("Dead", true);
    p.Advance(0.1f, &r);
    p.Advance(0.1f, &r);
    p.Advance(0.1f, &r);
    EXPECT_EQ(p.CurrentStateInfo(0).name, "Dead");
    EXPECT_EQ(r.Count("enter Dead"), 1) << "a bool held true must not restart the state every step";
    // The first of the three steps enters Dead at 0, and the other two add 0.1 s each of a 1 s
    // clip.
    EXPECT_NEAR(p.CurrentStateInfo(0).normalizedTime, 0.2f, 1e-5f);
}

// On a loop the exit points are 0.5, 1.5, 2.5 and so on. The transition is considered only in a
// step that crosses one of them, and its condition must hold at that moment; setting Go just after
// a crossing means waiting for the next pass.
TEST(AnimatorPlayback, ExitTimeBelowOneOnALoopIsCheckedOncePerPass) {
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("Go");
    c->AddState("Swim", 1.f, true);
    c->AddState("Turn", 1.f);
    c->AddTransition("Swim", "Turn").ExitTime(0.5f).When("Go");
    AnimatorPlayback p(c);
    p.Advance(0.6f, nullptr); // past 0.5 with Go unset
    p.SetBool("Go", true);
    p.Advance(0.3f, nullptr); // 0.9: no crossing of an exit point
    EXPECT_EQ(p.CurrentStateInfo(0).name, "Swim");
    p.Advance(0.5f, nullptr); // 1.4: still before 1.5
    EXPECT_EQ(p.CurrentStateInfo(0).name, "Swim");
    p.Advance(0.2f, nullptr); // crosses 1.5
    EXPECT_EQ(p.CurrentStateInfo(0).name, "Turn");
}

TEST(AnimatorPlayback, NormalizedTimeGrowsForLoopsAndStopsAtOneForOneShots) {
    auto c = std::make_shared<AnimatorController>();
    c->AddFloat("Rate", 2.f);
    c->AddState("Loop", 2.f, true).SetSpeed(0.5f);
    c->AddState("Once", 0.5f);
    c->AddState("Fast", 1.f, true).SetSpeedParameter("Rate");
    AnimatorPlayback p(c);
    for (int i = 0; i < 10; ++i) p.Advance(1.f, nullptr);
    // 10 s * 0.5 speed / 2 s length = 2.5: the whole part counts finished passes and the fraction
    // is the place within the current one.
    EXPECT_NEAR(p.CurrentStateInfo(0).normalizedTime, 2.5f, 1e-5f); // 10 s at half speed of 2 s
    EXPECT_TRUE(p.CurrentStateInfo(0).loop);
    p.Play("Once", -1, kNaN, nullptr);
    p.Advance(5.f, nullptr);
    // Ten times the clip's length has gone by, but a one-shot with no way out stays on its last
    // moment.
    EXPECT_FLOAT_EQ(p.CurrentStateInfo(0).normalizedTime, 1.f);
    EXPECT_FLOAT_EQ(p.CurrentStateSeconds(0), 0.5f);
    p.Play("Fast", 0, kNaN, nullptr);
    p.Advance(1.25f, nullptr);
    // The speed comes from the parameter's default of 2: 1.25 s * 2 = 2.5 passes of a 1 s clip.
    // The seconds checked below are the place inside the current pass, hence 0.5.
    EXPECT_NEAR(p.CurrentStateInfo(0).normalizedTime, 2.5f, 1e-5f);
    EXPECT_FLOAT_EQ(p.CurrentStateInfo(0).speedMultiplier, 2.f);
    EXPECT_NEAR(p.CurrentStateSeconds(0), 0.5f, 1e-5f);
}

// Events are found by what lies between the old and the new time, not by where a step lands, so a
// long frame loses none and a short one repeats none.
TEST(AnimatorPlayback, EventsFireOncePerPassAlsoWhenOneStepCrossesSeveral) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Loop", 1.f, true).AddEvent(0.f, "Start").AddEvent(0.25f, "Quarter").AddEvent(1.f, "End");
    c->AddState("Once", 1.f).AddEvent(0.5f, "Half").AddEvent(1.f, "EndAnimation");
    c->AddState("Next", 1.f, true);
    c->AddTransition("Once", "Next").ExitTime(1.f);

    // The three counts cover the events at 0, 0.25 and 1. For one step of 3 s, Start fires at 0,
    // 1, 2 and 3, Quarter at 0.25, 1.25 and 2.25, and End at 1, 2 and 3. Sixty steps of 1/60 must
    // also count as reaching 1, whatever rounding the sum picks up.
    struct Case {
        const char* name;
        std::vector<float> steps;
        int start, quarter, end;
    } cases[] = {
        // Landing on the end of a pass also begins the next one: its event at 0 fires there.
        {"small steps over one pass", std::vector<float>(60, 1.f / 60.f), 2, 1, 1},
        {"exact times", {0.25f, 0.75f}, 2, 1, 1},
        {"one step over three passes", {3.f}, 4, 3, 3},
        {"one step stopping before the end", {0.9f}, 1, 1, 0},
        {"two passes and a bit in many steps", std::vector<float>(125, 1.f / 60.f), 3, 2, 2},
    };
    for (auto& cs : cases) {
        SCOPED_TRACE(cs.name);
        AnimatorPlayback p(c);
        Recorder r;
        for (float s : cs.steps) p.Advance(s, &r);
        EXPECT_EQ(r.Count("Start"), cs.start);
        EXPECT_EQ(r.Count("Quarter"), cs.quarter);
        EXPECT_EQ(r.Count("End"), cs.end);
    }

    AnimatorPlayback p(c);
    Recorder r;
    // Played before any Advance, so the default state is never entered and the log begins with
    // Once.
    p.Play("Once", 0, 0.f, &r);
    p.Advance(10.f, &r); // crosses both events, reaches the exit time and leaves in one step
    p.Advance(10.f, &r);
    // Both events come before the exit notice: the crossed part of the clip is reported first,
    // then the transition is taken.
    EXPECT_EQ(r.log, (std::vector<std::string>{"enter Once", "Half", "EndAnimation", "exit Once", "enter Next"}));
}

TEST(AnimatorPlayback, PlaySwitchesAtOnceAndNaNKeepsTheCurrentState) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", 1.f, true);
    c->AddState("Pop", 1.f).AddEvent(0.f, "Begin");
    AnimatorPlayback p(c);
    Recorder r;
    p.Advance(0.5f, &r);
    // The switch and its notices happen inside the call. The event at 0 belongs to the time passed
    // by Advance, so Begin comes after "enter Pop".
    EXPECT_TRUE(p.Play("Pop", -1, kNaN, &r));
    p.Advance(0.5f, &r);
    EXPECT_TRUE(p.Play("Pop", -1, kNaN, &r)); // already playing: keeps going
    EXPECT_NEAR(p.CurrentStateInfo(0).normalizedTime, 0.5f, 1e-6f);
    // Sends exit and enter again for the same state. Begin does not repeat, because playback
    // resumes at 0.25, past the event at 0.
    EXPECT_TRUE(p.Play("Pop", 0, 0.25f, &r)); // an explicit time restarts it there
    EXPECT_NEAR(p.CurrentStateInfo(0).normalizedTime, 0.25f, 1e-6f);
    p.Advance(0.1f, &r);
    EXPECT_EQ(r.log,
              (std::vector<std::string>{"enter Idle", "exit Idle", "enter Pop", "Begin", "exit Pop", "enter Pop"}));

    LogCapture logs;
    Log::SetQuiet(true);
    EXPECT_FALSE(p.Play("Nope", -1, kNaN, &r));
    // A known state on a layer that does not exist fails just like an unknown name; both leave Pop
    // playing.
    EXPECT_FALSE(p.Play("Idle", 3, kNaN, &r));
    Log::SetQuiet(false);
    EXPECT_TRUE(logs.Contains("Nope"));
    EXPECT_EQ(p.CurrentStateInfo(0).name, "Pop");
}

// Five rounds of the same two mistakes give one message per name. Reading a missing integer gives
// 0 and adds no further message.
TEST(AnimatorPlayback, UnknownParametersAreIgnoredAndReportedOncePerName) {
    AnimatorPlayback p(PetController());
    LogCapture logs;
    Log::SetQuiet(true);
    for (int i = 0; i < 5; ++i) {
        p.SetTrigger("tap"); // names are case-sensitive
        p.SetFloat("Missing", 1.f);
    }
    EXPECT_EQ(p.GetInteger("Missing"), 0);
    // If the value were converted, Mood 3 would lead from Idle to Hurt; the checks on Mood and on
    // the state below would both show it.
    p.SetFloat("Mood", 3.f); // wrong type: ignored
    Log::SetQuiet(false);
    EXPECT_EQ(logs.Count("Parameter 'tap' does not exist."), 1);
    EXPECT_EQ(logs.Count("Parameter 'Missing' does not exist."), 1);
    EXPECT_EQ(p.GetInteger("Mood"), 0);
    p.Advance(0.1f, nullptr);
    EXPECT_EQ(p.CurrentStateInfo(0).name, "Idle");
}

// The duration does not delay the switch: B is current at once, and IsInTransition merely stays
// true for the time given. Counted from the switch, 0.2 is still within 0.25 and 0.3 is past it.
TEST(AnimatorPlayback, TransitionDurationIsReportedAfterAnInstantSwitch) {
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Go");
    c->AddState("A", 1.f, true);
    c->AddState("B", 1.f, true);
    c->AddTransition("A", "B").When("Go").Duration(0.25f);
    AnimatorPlayback p(c);
    p.SetTrigger("Go");
    p.Advance(0.1f, nullptr);
    EXPECT_EQ(p.CurrentStateInfo(0).name, "B");
    EXPECT_TRUE(p.IsInTransition(0));
    p.Advance(0.2f, nullptr);
    EXPECT_TRUE(p.IsInTransition(0));
    p.Advance(0.1f, nullptr);
    EXPECT_FALSE(p.IsInTransition(0));
}

} // namespace
} // namespace engine
