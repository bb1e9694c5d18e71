/*
 * Checks the easing curves on their own, then runs tweens on live objects and reads back what they
 * wrote. A test starts one or more tweens, moves the headless game loop on by a set span, and
 * looks at the transform, the component field or the callback count. Easing is called directly and
 * needs no loop; the tweens advance as the loop steps, so nothing moves between a factory call and
 * the next step unless the tween is killed with completion. Handles such as the one Move returns
 * stay usable after the tween has ended.
 */
#include "engine/anim/AnimationPropertyBinder.h"
#include "engine/anim/Easing.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenRunner.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/Image.h"

#include "support/HeadlessFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace engine {
namespace {

// Stands in for a game component with one animatable float. Fades find it by the name "Glass",
// which works because the fixture binds that name to its alpha.
class Glass : public Component {
public:
    float alpha = 1.f;
};

class TweenTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Fade names only a target value, so the binding pairs the setter with a getter from which
        // the present alpha can be read.
        AnimationPropertyBinder::Bind<Glass>(
            "Glass", "alpha", [](Glass& g, float a) { g.alpha = a; }, [](Glass& g) { return g.alpha; });
        go = GameObject::Create("Thing");
    }
    GameObject* go = nullptr;
};

TEST(Easing, CurvesStartAtZeroEndAtOneAndHaveTheirShape) {
    struct Case {
        Ease ease;
        // Expected value halfway: InQuad gives 0.5 x 0.5 = 0.25 and OutCubic 1 - 0.125 = 0.875.
        // OutBack is above 1 here because it overshoots before settling.
        float atHalf;
    } cases[] = {
        {Ease::Linear, 0.5f},     {Ease::InQuad, 0.25f},      {Ease::OutQuad, 0.75f},  {Ease::InOutQuad, 0.5f},
        {Ease::OutBack, 1.0877f}, {Ease::OutBounce, 0.7656f}, {Ease::InOutSine, 0.5f}, {Ease::OutCubic, 0.875f},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.f), 0.f, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 1.f), 1.f, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.atHalf, 1e-3f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 2.f), 1.f, 1e-6f) << "clamped";
    }
    // InOutQuad and Linear both give 0.5 at the midpoint, so a second point tells them apart: 2 x
    // 0.25 x 0.25 = 0.125.
    EXPECT_NEAR(Easing::Evaluate(Ease::InOutQuad, 0.25f), 0.125f, 1e-6f);
}

TEST_F(TweenTest, MoveReachesItsTargetAtItsTimeAndCompletesOnce) {
    go->transform()->SetPosition({10, 0, 0});
    int done = 0;
    Vector3 atDone;
    Tween t = Tween::Move(go->transform(), {20, 10, 0}, 0.5f, Ease::Linear).OnComplete([&] {
        ++done;
        // Reading the position inside the callback shows that the final value is written before
        // completion is reported.
        atDone = go->transform()->position();
    });
    EXPECT_TRUE(t.IsActive());
    StepSeconds(0.25);
    // Half of the 0.5 s has gone, so x is 10 + 10 x 0.5 = 15. At 20 units a second the tolerance
    // allows 0.01 s of drift.
    EXPECT_NEAR(go->transform()->position().x, 15.f, 0.2f);
    EXPECT_EQ(done, 0);
    // Runs to 0.75 s, well past the end, so an overshoot or a second callback would show.
    StepSeconds(0.5);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(atDone.x, 20.f);
    EXPECT_FLOAT_EQ(atDone.y, 10.f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_EQ(TweenRunner::activeCount(), 0);
}

TEST_F(TweenTest, DelayWaitsAndTheStartIsReadWhenItEnds) {
    auto* child = GameObject::Create("Child", go->transform());
    // The parent stands away from the origin so that mixing up world and local positions would
    // change the child's result.
    go->transform()->SetPosition({100, 0, 0});
    child->transform()->SetLocalPosition({0, 0, 0});
    Tween::MoveLocal(child->transform(), {10, 0, 0}, 0.5f, Ease::Linear).SetDelay(0.5f);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(child->transform()->localPosition().x, 0.f);
    // Moves the child while the delay still runs. At 0.75 s the tween is 0.25 s in, so x is -10 +
    // 20 x 0.5 = 0; a start read at creation would give 5.
    child->transform()->SetLocalPosition({-10, 0, 0});
    StepSeconds(0.5);
    EXPECT_NEAR(child->transform()->localPosition().x, 0.f, 0.5f) << "halfway from where it stood when the delay ended";
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(child->transform()->localPosition().x, 10.f);
}

TEST_F(TweenTest, KillStopsWithoutCallbackUnlessAskedToComplete) {
    int done = 0;
    Tween a = Tween::Scale(go->transform(), 2.f, 1.f).OnComplete([&] { ++done; });
    StepSeconds(0.25);
    a.Kill();
    float frozen = go->transform()->localScale().x;
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, frozen);
    EXPECT_EQ(done, 0);

    Tween b = Tween::Scale(go->transform(), 3.f, 1.f).OnComplete([&] { ++done; });
    // No step comes between creation and this call: Kill(true) itself jumps to the target scale
    // and runs the callback.
    b.Kill(true);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 3.f);
    EXPECT_EQ(done, 1);
    // Killing a finished tween again must not repeat its callback.
    b.Kill(true);
    StepSeconds(1.0);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, DestroyedTargetsAndLinksEndTheirTweensQuietly) {
    auto* doomed = GameObject::Create("Doomed");
    auto* owner = go->AddComponent<Glass>();
    int done = 0;
    float last = -1.f;
    Tween::Move(doomed->transform(), {5, 5, 0}, 0.5f).OnComplete([&] { ++done; });
    Tween::Fade(doomed, "Glass", 0.f, 0.5f).OnComplete([&] { ++done; });
    // A value tween has no target object whose end could stop it, so SetLink ties its life to the
    // owner component.
    Tween::Value(0.f, 1.f, 0.5f, [&](float v) { last = v; }).SetLink(owner).OnComplete([&] { ++done; });
    StepSeconds(0.1);
    Destroy(doomed);
    Destroy(owner);
    Step();
    // Sampled one frame after the destruction, so a last write during that frame would not fail
    // the test; later writes would.
    float seen = last;
    StepSeconds(1.0);
    EXPECT_EQ(done, 0);
    EXPECT_FLOAT_EQ(last, seen);
    EXPECT_EQ(TweenRunner::activeCount(), 0);
}

TEST_F(TweenTest, GameTimeTweensFreezeAtTimeScaleZeroUnscaledOnesGoOn) {
    auto* other = GameObject::Create("Other");
    Tween::MoveLocal(go->transform(), {10, 0, 0}, 1.f, Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time. It covers 5 of 10 units in 0.5 s while its
    // twin stays at 0.
    Tween::MoveLocal(other->transform(), {10, 0, 0}, 1.f, Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0.f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0.f);
    EXPECT_NEAR(other->transform()->localPosition().x, 5.f, 0.2f);
}

TEST_F(TweenTest, FadeAndRotateAndValue) {
    auto* glass = go->AddComponent<Glass>();
    glass->alpha = 0.2f;
    Tween::Fade(go, "Glass", 1.f, 0.5f, Ease::Linear);
    go->transform()->SetEulerAngles({0, 0, 350});
    float maxSeen = 0.f;
    Tween::Rotate(go->transform(), {0, 0, 10}, 0.5f, Ease::Linear);
    std::vector<float> values;
    Tween::Value(
        2.f, 4.f, 0.5f, [&](float v) { values.push_back(v); }, Ease::InQuad);
    // Forty frames of 1/60 s make about 0.67 s, enough for the 0.5 s tweens to finish.
    for (int i = 0; i < 40; ++i) {
        Step();
        float z = go->transform()->eulerAngles().z;
        // Folds the angle into its distance from 0, so 350 counts as 10. Turning from 350 to 10
        // the long way would pass 180 and push the maximum far over the limit.
        float fromZero = z > 180.f ? 360.f - z : z;
        maxSeen = std::max(maxSeen, fromZero);
    }
    EXPECT_FLOAT_EQ(glass->alpha, 1.f);
    EXPECT_NEAR(go->transform()->eulerAngles().z, 10.f, 1e-3f);
    EXPECT_LE(maxSeen, 10.01f) << "the short way round, through 0";
    ASSERT_FALSE(values.empty());
    EXPECT_FLOAT_EQ(values.back(), 4.f);
    // InQuad rises steadily, so a value tween from 2 to 4 must hand out values that do not go
    // back.
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
}

// Panels, sprites and groups fade through the built-in bindings.
TEST_F(TweenTest, FadesReachTheBuiltInGraphicsAndGroups) {
    auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    // Image and CanvasGroup sit on one object, so the component name given to Fade has to pick the
    // right one.
    auto* panel = CreateUIObject("Panel");
    auto* image = panel->AddComponent<Image>();
    auto* group = panel->AddComponent<CanvasGroup>();
    Tween::Fade(sprite->gameObject(), "SpriteRenderer", 0.f, 0.5f, Ease::Linear);
    Tween::Fade(panel, "Image", 0.25f, 0.5f, Ease::Linear);
    Tween::Fade(panel, "CanvasGroup", 0.5f, 0.5f, Ease::Linear);
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.f);
    EXPECT_FLOAT_EQ(image->color.a, 0.25f);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
}

TEST_F(TweenTest, ACompletionCallbackCanStartTheNextTween) {
    int legs = 0;
    Tween::MoveLocal(go->transform(), {1, 0, 0}, 0.1f).OnComplete([&] {
        ++legs;
        // Starts a tween from inside another's completion, while the runner is still busy with the
        // first. Only this second leg changes y, so y reaching 1 shows that it ran.
        Tween::MoveLocal(go->transform(), {1, 1, 0}, 0.1f).OnComplete([&] { ++legs; });
    });
    StepSeconds(0.5);
    EXPECT_EQ(legs, 2);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 1.f);
}

} // namespace
} // namespace engine
