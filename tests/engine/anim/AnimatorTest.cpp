/*
 * Runs the Animator component on real scene objects, stepped by the headless fixture, and checks
 * what comes out: handler calls, behaviour notices and values written to components. A controller
 * is built first and given to AddComponent, then handlers are attached, and time passes only
 * through Step or StepSeconds. SetTrigger and SetBool wait for a step, while Play called from a
 * test acts and poses at once. Property tracks reach FakeGroup through the bindings made in SetUp,
 * by component and property name.
 */
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimationPropertyBinder.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// Stands in for a canvas group: something the anim layer only reaches through a binding.
class FakeGroup : public Component {
public:
    // Both start at 1, away from the values the tests check halfway and in Hidden, so a track that
    // never wrote would be noticed.
    float alpha = 1.f;
    float red = 1.f;
};

class AnimatorTest : public test::HeadlessTest {
protected:
    // Tracks find a property by these strings, so the bindings must exist before an animator plays
    // them.
    void SetUp() override {
        HeadlessTest::SetUp();
        AnimationPropertyBinder::Bind<FakeGroup>(
            "FakeGroup", "alpha", [](FakeGroup& g, float a) { g.alpha = a; }, [](FakeGroup& g) { return g.alpha; });
        // The property that AnimateColor's first curve writes. It is bound with a setter alone,
        // which is enough for a track.
        AnimationPropertyBinder::Bind<FakeGroup>("FakeGroup", "color.r", [](FakeGroup& g, float r) { g.red = r; });
    }
};

// Every state in a test gets the same list, so enter and exit notices from different states, and
// lines added by event handlers, fall into one order.
struct Notes : StateMachineBehaviour {
    explicit Notes(std::vector<std::string>* log) : log_(log) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& i, int) override { log_->push_back("enter " + i.name); }
    void OnStateExit(Animator&, const AnimatorStateInfo& i, int) override { log_->push_back("exit " + i.name); }
    std::vector<std::string>* log_;
};

// Each event carries a different kind of argument and each handler takes the matching one.
// Handlers are added in both ways, through the animator and through the game object. Event times
// are fractions of the state's length, so 1.0 is reached after 0.5 s.
TEST_F(AnimatorTest, EventsReachTheObjectsHandlersWithTheirArguments) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Show", 0.5f)
        .AddEvent(0.2f, "Ping")
        .AddEvent(0.4f, "Count", 3)
        .AddEvent(0.6f, "Weigh", 2.5f)
        .AddEvent(0.8f, "Say", std::string("hi"))
        .AddEvent(1.f, "EndAnimation");
    auto* go = GameObject::Create("Panel");
    auto* anim = go->AddComponent<Animator>(c);
    std::vector<std::string> got;
    anim->AddEventHandler("Ping", [&] { got.push_back("ping"); });
    anim->AddEventHandler("Count", [&](int n) { got.push_back("count " + std::to_string(n)); });
    // to_string gives six decimals, and the first three characters cut "2.500000" to "2.5".
    RegisterAnimationEvent(go, "Weigh", [&](float w) { got.push_back("weigh " + std::to_string(w).substr(0, 3)); });
    RegisterAnimationEvent(go, "Say", [&](const std::string& s) { got.push_back("say " + s); });
    anim->AddEventHandler("EndAnimation", [&](const AnimationEvent& e) {
        got.push_back("end at " + std::to_string(e.time).substr(0, 3));
    });
    // Twice the state's length: a one-shot holds at its end, so no event comes a second time.
    StepSeconds(1.0);
    EXPECT_EQ(got, (std::vector<std::string>{"ping", "count 3", "weigh 2.5", "say hi", "end at 1.0"}));
}

TEST_F(AnimatorTest, HandlersOfADestroyedOwnerAreSkippedAndMissingOnesWarnOnce) {
    auto c = std::make_shared<AnimatorController>();
    // With a length of 0.1 s and the event halfway, ticks fall at 0.05, 0.15, 0.25, 0.35 and 0.45
    // s, which makes 5 in each half second.
    c->AddState("Loop", 0.1f, true).AddEvent(0.5f, "Tick").AddEvent(0.5f, "Nobody");
    auto* go = GameObject::Create("Pet");
    auto* anim = go->AddComponent<Animator>(c);
    auto* owner = go->AddComponent<FakeGroup>();
    int ticks = 0;
    // The last argument ties the handler to a component's life: once the owner is destroyed the
    // handler is skipped, though nobody removed it.
    anim->AddEventHandler(
        "Tick", [&] { ++ticks; }, owner);
    LogCapture logs;
    Log::SetQuiet(true);
    StepSeconds(0.5);
    EXPECT_EQ(ticks, 5);
    Destroy(owner);
    StepSeconds(0.5);
    Log::SetQuiet(false);
    EXPECT_EQ(ticks, 5);
    // Ten passes without a receiver give one warning; Tick gets its own only after its handler's
    // owner is gone.
    EXPECT_EQ(logs.Count("AnimationEvent 'Nobody'"), 1);
    EXPECT_EQ(logs.Count("AnimationEvent 'Tick'"), 1) << "no live handler left is a missing receiver";
}

// Happy normally returns to Idle at its end. Its event at the halfway point asks for Bye instead,
// so the log must go from Happy to Bye with no Idle in between.
TEST_F(AnimatorTest, BehavioursHearEnterAndExitInOrderAndPlayFromAnEventWaitsForTheStep) {
    std::vector<std::string> log;
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Tap");
    c->AddState("Idle", 1.f, true).AddBehaviour<Notes>(&log);
    c->AddState("Happy", 0.25f).AddBehaviour<Notes>(&log).AddEvent(0.5f, "Half");
    c->AddState("Bye", 1.f).AddBehaviour<Notes>(&log);
    c->AddTransition("Idle", "Happy").When("Tap");
    c->AddTransition("Happy", "Idle").ExitTime(1.f);
    auto* go = GameObject::Create("Pet");
    auto* anim = go->AddComponent<Animator>(c);
    anim->AddEventHandler("Half", [&] {
        log.push_back("half");
        // Called in the middle of the animator's own step, so the request is held back: the
        // current state is still Happy on the next line and changes only when the step is done
        // with its events.
        anim->Play("Bye");
        EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Happy");
    });
    Step();
    anim->SetTrigger("Tap");
    Step();
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Happy");
    StepSeconds(0.25);
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Bye");
    EXPECT_EQ(log,
              (std::vector<std::string>{"enter Idle", "exit Idle", "enter Happy", "half", "exit Happy", "enter Bye"}));
    EXPECT_NE(anim->GetBehaviour<Notes>(), nullptr);
}

// Half a second runs at normal scale and half a second at zero. The scaled animator gets 0.5 s,
// the one at double speed 2 * 0.5 = 1.0, and the unscaled one the full 1.0.
TEST_F(AnimatorTest, TimeScaleZeroFreezesGameTimeAnimatorsOnly) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Spin", 1.f, true);
    auto* scaled = GameObject::Create("A")->AddComponent<Animator>(c);
    auto* unscaled = GameObject::Create("B")->AddComponent<Animator>(c);
    unscaled->updateMode = AnimatorUpdateMode::UnscaledTime;
    auto* fast = GameObject::Create("C")->AddComponent<Animator>(c);
    fast->speed = 2.f;
    StepSeconds(0.5);
    Time::SetTimeScale(0.f);
    StepSeconds(0.5);
    EXPECT_NEAR(scaled->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 0.02f);
    // Double speed also doubles the error of a step more or less, hence the wider margin.
    EXPECT_NEAR(fast->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f, 0.04f);
    EXPECT_NEAR(unscaled->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f, 0.02f);
}

// Disabling keeps the state readable and frozen either way; the choice shows on re-enabling.
// Without the flag both the state and the parameters return to their defaults, and with it both
// survive.
TEST_F(AnimatorTest, ReEnablingRestartsUnlessTheStateIsKept) {
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("Open");
    c->AddState("Closed", 1.f, true);
    c->AddState("Opened", 1.f, true);
    c->AddTransition("Closed", "Opened").When("Open");
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "reset");
        auto* go = GameObject::Create("Door");
        auto* anim = go->AddComponent<Animator>(c);
        anim->keepAnimatorStateOnDisable = keep;
        anim->SetBool("Open", true);
        StepSeconds(0.5);
        ASSERT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Opened");
        go->SetActive(false);
        float before = anim->GetCurrentAnimatorStateInfo().normalizedTime;
        StepSeconds(0.5);
        EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo().normalizedTime, before) << "inactive: no time passes";
        go->SetActive(true);
        // Read with no Step after SetActive(true), so a reset has to happen during the activation
        // itself.
        EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, keep ? "Opened" : "Closed");
        EXPECT_EQ(anim->GetBool("Open"), keep);
        // Removes the door and lets a frame pass before the next round builds its own.
        Destroy(go);
        Step();
    }
}

TEST_F(AnimatorTest, TracksSlideFadeAndSwitchTargets) {
    auto c = std::make_shared<AnimatorController>();
    // An empty path means the animator's own object; "Badge" and "Body" are looked up below it.
    c->AddState("Hidden", 1.f)
        .AnimateAlpha("", "FakeGroup", AnimationCurve::Linear(0, 0, 1, 0))
        .AnimateActive("Badge", AnimationCurve::Constant(0, 1, 0));
    // The curves run over the state's 0.5 s, with keys in seconds. At 0.25 s that gives x = -50,
    // scale 0.75 and alpha 0.5. The two empty curves leave the other colour channels unwritten.
    c->AddState("Show", 0.5f)
        .AnimateLocalPosition("Body", AnimationCurve::Linear(0, -100, 0.5f, 0))
        .AnimateLocalScale("", AnimationCurve::Linear(0, 0.5f, 0.5f, 1), AnimationCurve::Linear(0, 0.5f, 0.5f, 1))
        .AnimateRotation("Body", AnimationCurve::Linear(0, 0, 0.5f, 90))
        .AnimateAlpha("", "FakeGroup", AnimationCurve::Linear(0, 0, 0.5f, 1))
        .AnimateColor("", "FakeGroup", AnimationCurve::Linear(0, 1, 0.5f, 0.5f), {}, {})
        .AnimateActive("Badge", AnimationCurve::Constant(0, 0.5f, 1));
    auto* panel = GameObject::Create("Panel");
    auto* group = panel->AddComponent<FakeGroup>();
    auto* body = GameObject::Create("Body", panel->transform());
    // The x is overwritten by the track. The 7 in y has no curve and must survive, which shows
    // that axes are written one by one.
    body->transform()->SetLocalPosition({5, 7, 0});
    auto* badge = GameObject::Create("Badge", panel->transform());
    auto* anim = panel->AddComponent<Animator>(c);
    Step();
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
    EXPECT_FALSE(badge->activeSelf());

    // No Step before the next check: Play writes the first pose itself, so the body is not left at
    // its old place until the following frame.
    anim->Play("Show");
    EXPECT_FLOAT_EQ(body->transform()->localPosition().x, -100.f) << "Play poses at once";
    StepSeconds(0.25);
    EXPECT_NEAR(body->transform()->localPosition().x, -50.f, 2.f);
    EXPECT_FLOAT_EQ(body->transform()->localPosition().y, 7.f) << "an axis without a curve is left alone";
    EXPECT_NEAR(group->alpha, 0.5f, 0.02f);
    EXPECT_NEAR(panel->transform()->localScale().x, 0.75f, 0.01f);
    EXPECT_TRUE(badge->activeSelf());
    // Far past the end, so the values are those of the last keys, held because the one-shot has no
    // transition out.
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(body->transform()->localPosition().x, 0.f);
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
    EXPECT_NEAR(body->transform()->localEulerAngles().z, 90.f, 1e-3f);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().y, 1.f);
    EXPECT_FLOAT_EQ(group->red, 0.5f);
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().shortNameHash, Animator::StringToHash("Show"));
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().fullPathHash, Animator::StringToHash("Base Layer.Show"));
}

// With no controller the calls do nothing and the state info is not valid. After the assignment
// the next step starts the default state, and half a second of its 1 s clip reads as 0.5.
TEST_F(AnimatorTest, AControllerSetLaterIsPickedUpAndNoneIsHarmless) {
    auto* anim = GameObject::Create("Late")->AddComponent<Animator>();
    anim->SetTrigger("Tap");
    anim->Play("Idle");
    Step();
    EXPECT_FALSE(anim->GetCurrentAnimatorStateInfo().valid());
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", 1.f, true);
    anim->runtimeAnimatorController = c;
    StepSeconds(0.5);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("Idle"));
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 0.02f);
}

} // namespace
} // namespace engine

namespace engine {
namespace {

// Asks for another state from inside the notice that Play itself is sending.
struct Redirect : StateMachineBehaviour {
    void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override { a.Play("Idle"); }
};

// The inner Play must not run in the middle of the outer one, which would then finish last and put
// Detour back. It is carried out afterwards but before the outer call returns, so Idle is current
// without a Step.
TEST_F(AnimatorTest, APlayAskedForByAStateBehaviourFollowsTheOuterPlay) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", 1.f, true);
    c->AddState("Detour", 1.f).AddBehaviour<Redirect>();
    auto* anim = GameObject::Create("Pet")->AddComponent<Animator>(c);
    Step();
    anim->Play("Detour");
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Idle");
}

} // namespace
} // namespace engine
