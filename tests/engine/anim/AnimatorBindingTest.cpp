// Animators remember what their tracks write to; these cases change the hierarchy, the
// components, the bindings or the controller under a running animator and check that each frame
// still writes where a fresh lookup would.
#include "engine/anim/AnimationPropertyBinder.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include "support/HeadlessFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// Held by the Pose track on Body. It differs from the 0 the tests reset positions to, so reading
// it back proves that the animator wrote there.
constexpr float kPosed = 42.f;

float X(GameObject* go) { return go->transform()->localPosition().x; }

// A panel whose looping state holds its child "Body" at x = 42 and its shadow's alpha at 0.25.
class AnimatorBindingTest : public test::HeadlessTest {
protected:
    // Tracks are added before the Animator gets the controller, and the final Step writes the
    // first pose. Each test therefore starts with an animator that has already found its targets,
    // which is the condition needed to show that a remembered target gets replaced.
    void SetUp() override {
        HeadlessTest::SetUp();
        controller = std::make_shared<AnimatorController>();
        controller->AddState("Pose", 1.f, true)
            .AnimateLocalPosition("Body", AnimationCurve::Constant(0, 1, kPosed))
            .AnimateAlpha("Body/Shadow", "SpriteRenderer", AnimationCurve::Constant(0, 1, 0.25f));
        panel = GameObject::Create("Panel");
        body = GameObject::Create("Body", panel->transform());
        shadow = GameObject::Create("Shadow", body->transform());
        sprite = shadow->AddComponent<SpriteRenderer>();
        anim = panel->AddComponent<Animator>(controller);
        Step();
    }

    // Shared with the running animator: tests add states and tracks through this pointer and
    // expect the animator to follow them.
    std::shared_ptr<AnimatorController> controller;
    // These plain pointers do not own their objects. Once a test destroys one of them it must not
    // be read again; a Handle is used where that can happen.
    GameObject* panel = nullptr;
    GameObject* body = nullptr;
    GameObject* shadow = nullptr;
    SpriteRenderer* sprite = nullptr;
    Animator* anim = nullptr;
};

// Each case breaks or redirects the path "Body" after the animator has used it, then runs one
// frame. The new object at the path must be posed, and the old one, if it still exists, must be
// left alone.
TEST_F(AnimatorBindingTest, TracksFollowTheirPathWhenTheHierarchyChanges) {
    struct Case {
        const char* name;
        // Changes the hierarchy; returns the object the track should now pose (null: none).
        std::function<GameObject*()> change;
    };
    const std::vector<Case> cases = {
        {"renamed away",
         [this]() -> GameObject* {
             // Paths are matched by name, so a new name alone is enough to take the object off the
             // track.
             body->name = "Gone";
             return nullptr;
         }},
        {"another renamed into the path",
         [this]() -> GameObject* {
             auto* spare = GameObject::Create("Spare", panel->transform());
             body->name = "Gone";
             spare->name = "Body";
             return spare;
         }},
        {"an earlier sibling of the same name",
         [this]() -> GameObject* {
             auto* twin = GameObject::Create("Body", panel->transform());
             // Both children are now called Body, and the first in sibling order is the one the
             // path means.
             twin->transform()->SetAsFirstSibling();
             return twin;
         }},
        {"reparented out",
         [this]() -> GameObject* {
             body->transform()->SetParent(nullptr);
             return nullptr;
         }},
        {"reparented in from elsewhere",
         [this]() -> GameObject* {
             // Made at the root with the right name already, so only the change of parent brings
             // it into the path.
             auto* stray = GameObject::Create("Body");
             body->name = "Gone";
             stray->transform()->SetParent(panel->transform(), false);
             return stray;
         }},
        {"destroyed, then made again",
         [this]() -> GameObject* {
             Destroy(body);
             // Runs a frame with nothing at the path before the replacement is made, so the
             // animator has to recover from a missing target as well as find a new one.
             Step();
             return GameObject::Create("Body", panel->transform());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Called again by hand so that every case gets its own panel and a freshly posed animator;
        // the members then point at the new objects.
        SetUp();
        ASSERT_FLOAT_EQ(X(body), kPosed);
        Log::SetQuiet(true);
        // The Handle turns false when its object is destroyed, so the last case can be told apart
        // without touching a dead pointer.
        Handle<GameObject> old = body;
        GameObject* expected = c.change();
        const bool oldStays = old && old.Get() != expected;
        // The old target still holds 42 from SetUp. Clearing it makes a stray write visible: 0
        // after the step means nobody wrote, 42 means the track still reaches it.
        if (oldStays) old->transform()->SetLocalPosition({});
        Step();
        Log::SetQuiet(false);
        if (expected) {
            EXPECT_FLOAT_EQ(X(expected), kPosed);
        }
        if (oldStays) {
            EXPECT_FLOAT_EQ(X(old.Get()), 0.f) << "the old target is no longer animated";
        }
    }
}

TEST_F(AnimatorBindingTest, AComponentAddedOrReplacedLaterIsWrittenAndAMissingOneWarnsOnce) {
    EXPECT_FLOAT_EQ(sprite->color.a, 0.25f);
    LogCapture logs;
    Log::SetQuiet(true);
    Destroy(sprite);
    // Three frames without the renderer but a single warning, so a lasting fault does not fill the
    // log.
    Step(3);
    EXPECT_EQ(logs.Count("'Shadow' has no SpriteRenderer to animate."), 1);

    auto* later = shadow->AddComponent<SpriteRenderer>();
    Step();
    EXPECT_FLOAT_EQ(later->color.a, 0.25f);

    // A second renderer sits behind the first: the first stays the one animated.
    auto* second = shadow->AddComponent<SpriteRenderer>();
    Step();
    // 1 is the untouched alpha: the track writes to one renderer, not to all on the object.
    EXPECT_FLOAT_EQ(second->color.a, 1.f);
    Destroy(later);
    // More than one frame is allowed for the destroyed renderer to go and for the next one to be
    // found and written.
    Step(2);
    Log::SetQuiet(false);
    EXPECT_FLOAT_EQ(second->color.a, 0.25f) << "with the first gone, the next one is found";
    // The short text matches any warning of this kind, so the hand-over from one renderer to the
    // next added none.
    EXPECT_EQ(logs.Count("to animate."), 1);
}

TEST_F(AnimatorBindingTest, ABindingRegisteredOrReplacedWhilePlayingTakesOver) {
    // A pair nothing has bound yet; bindings outlive the test, so the names are this test's own.
    controller->layer(0).states[0].Animate("Body", "BindingTestGauge", "level", AnimationCurve::Constant(0, 1, 5.f));
    LogCapture logs;
    Log::SetQuiet(true);
    // The track was put straight into a state that is already playing; Rebind makes the animator
    // start over from the controller as it is now.
    anim->Rebind();
    Step(2);
    Log::SetQuiet(false);
    EXPECT_EQ(logs.Count("No animation binding for BindingTestGauge.level."), 1);
    EXPECT_FLOAT_EQ(X(body), kPosed) << "the other tracks go on";

    std::vector<std::string> written;
    // No Rebind follows this time: registering the pair must be enough for the next frame to reach
    // the new writer.
    AnimationPropertyBinder::Register("BindingTestGauge", "level", [&](GameObject& go, float v) {
        written.push_back("first " + go.name + " " + std::to_string(static_cast<int>(v)));
        return true;
    });
    Step();
    AnimationPropertyBinder::Register("BindingTestGauge", "level", [&](GameObject& go, float v) {
        written.push_back("second " + go.name + " " + std::to_string(static_cast<int>(v)));
        return true;
    });
    Step();
    // One entry for each Step shows that the replaced writer is no longer called and that neither
    // is called twice.
    EXPECT_EQ(written, (std::vector<std::string>{"first Body 5", "second Body 5"}));
    AnimationPropertyBinder::Register("BindingTestGauge", "level", {}); // nothing left pointing at `written`
}

TEST_F(AnimatorBindingTest, ASwappedControllerOrAStateTakenThisFrameAppliesItsOwnTracks) {
    // Animates only the scale, with 2 for Rest and 3 for Jump, so a position write can come only
    // from the old controller and the scale tells which state posed the body.
    auto other = std::make_shared<AnimatorController>();
    other->AddTrigger("Jump");
    other->AddState("Rest", 1.f, true).AnimateLocalScale("Body", AnimationCurve::Constant(0, 1, 2.f));
    other->AddState("Jump", 1.f).AnimateLocalScale("Body", AnimationCurve::Constant(0, 1, 3.f));
    other->AddTransition("Rest", "Jump").When("Jump");

    // A plain assignment with no call after it; the animator has to notice the change during its
    // next step.
    anim->runtimeAnimatorController = other;
    body->transform()->SetLocalPosition({});
    Step();
    EXPECT_FLOAT_EQ(body->transform()->localScale().x, 2.f);
    EXPECT_FLOAT_EQ(X(body), 0.f) << "the old controller's tracks are left behind";

    // A single Step must both take the transition and write the new state's pose. Posing before
    // the transition would leave the scale at 2.
    anim->SetTrigger("Jump");
    Step();
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Jump");
    EXPECT_FLOAT_EQ(body->transform()->localScale().x, 3.f) << "posed by the state taken in the same frame";

    anim->runtimeAnimatorController = controller;
    Step();
    EXPECT_FLOAT_EQ(X(body), kPosed);
}

// Counts through a pointer so that the test can read the total without looking up the behaviour.
// The int must outlive the last step that updates it.
struct Counter : StateMachineBehaviour {
    explicit Counter(int* updates) : updates_(updates) {}
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++*updates_; }
    int* updates_;
};

TEST_F(AnimatorBindingTest, AControllerExtendedWhilePlayingIsFollowed) {
    controller->AddState("Wave", 1.f, true).AnimateLocalPosition("Body", AnimationCurve::Constant(0, 1, 7.f));
    // Pose loops over one second, so a full second of steps is sure to pass a halfway point and
    // leave for Wave.
    controller->AddTransition("Pose", "Wave").ExitTime(0.5f);
    StepSeconds(1.0);
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Wave");
    // The full path is the layer's name, a dot and the state's name.
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().fullPathHash, Animator::StringToHash("Base Layer.Wave"));
    EXPECT_FLOAT_EQ(X(body), 7.f);
}

TEST_F(AnimatorBindingTest, StateBehavioursHearEveryStepOfTheirOwnStateOnly) {
    int updates = 0;
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("Away");
    c->AddState("Here", 1.f, true).AddBehaviour<Counter>(&updates);
    c->AddState("There", 1.f, true);
    c->AddTransition("Here", "There").When("Away");
    anim->runtimeAnimatorController = c;
    Step(5);
    // The first step, which enters Here, already counts as an update.
    EXPECT_EQ(updates, 5);
    anim->SetBool("Away", true);
    Step(5);
    // Five updates in Here plus the one on the step that leaves make 6; the next four steps belong
    // to There, which has no counter.
    EXPECT_EQ(updates, 6) << "the step that leaves still updates the state it leaves";
}

} // namespace
} // namespace engine
