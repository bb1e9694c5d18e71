/*
 * Checks the pet's animator controller first as plain data, then running on a small pet hierarchy.
 * The running tests drive it through SpriteController, step the loop and read state names back
 * from two layers: moods on layer 0 and one-shot actions on layer 1. Mood movement is measured on
 * the Model transform and the tap's squash on its child Action, so both can show at once. Flags
 * stay set until cleared, while triggers play once and fall back to None.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include "game/Camera/CameraDrag.h"
#include "game/Pet/SpriteController.h"

#include "content/anim/PetAnimator.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace content::anim {
namespace {

using engine::AnimatorControllerParameterType;

// Looks parameters up by exact, case-sensitive name and compares their kind, with no scene or
// stepping involved.
TEST(PetAnimatorController, HasEveryParameterTheGameDrivesWithItsKind) {
    auto ctrl = PetAnimator::Create();
    struct Case {
        const char* name;
        AnimatorControllerParameterType type;
    } cases[] = {
        {"Tap", AnimatorControllerParameterType::Trigger},
        {"Eat", AnimatorControllerParameterType::Trigger},
        {"No", AnimatorControllerParameterType::Trigger},
        {"Egg Tap", AnimatorControllerParameterType::Trigger},
        {"Shock", AnimatorControllerParameterType::Trigger},
        {"Bubble Pop", AnimatorControllerParameterType::Trigger},
        {"Celebrate", AnimatorControllerParameterType::Trigger},
        {"DanceUp", AnimatorControllerParameterType::Trigger},
        {"DanceRight", AnimatorControllerParameterType::Trigger},
        {"DanceDown", AnimatorControllerParameterType::Trigger},
        {"DanceLeft", AnimatorControllerParameterType::Trigger},
        {"Sad", AnimatorControllerParameterType::Bool},
        {"Happy", AnimatorControllerParameterType::Bool},
        {"Hungry", AnimatorControllerParameterType::Bool},
        {"Love", AnimatorControllerParameterType::Bool},
        {"Wash", AnimatorControllerParameterType::Bool},
        {"Sleep", AnimatorControllerParameterType::Bool},
        {"Evolve", AnimatorControllerParameterType::Bool},
        {"Evolve 0", AnimatorControllerParameterType::Bool},
        {"Amazd Sadness", AnimatorControllerParameterType::Bool},
        {"Move Y+", AnimatorControllerParameterType::Bool},
        {"Idle", AnimatorControllerParameterType::Bool},
        {"happy", AnimatorControllerParameterType::Bool},
        {"sad", AnimatorControllerParameterType::Bool},
        {"Dance", AnimatorControllerParameterType::Bool},
    };
    for (const auto& c : cases) {
        const auto* p = ctrl->FindParameter(c.name);
        // Stops the test on a missing name, since the next line reads through the pointer.
        ASSERT_NE(p, nullptr) << c.name;
        EXPECT_EQ(p->type, c.type) << c.name;
    }
    // Together with the lookups above this closes the list in both directions: a parameter added
    // to the controller must also be added to the table, here 11 triggers and 14 flags.
    EXPECT_EQ(ctrl->parameters.size(), std::size(cases));
    // "Happy" and "happy" are two parameters with two looks.
    EXPECT_NE(ctrl->FindState("Happy"), nullptr);
    EXPECT_NE(ctrl->FindState("Happy Face"), nullptr);
    for (const char* s : {"Idle", "Sad", "Hungry", "Love", "Wash", "Sleep", "Evolve"})
        EXPECT_NE(ctrl->FindState(s), nullptr) << s;
    // One-shots are looked up on layer 1, the layer Act() reads; the mood states above are found
    // through the controller itself.
    for (const char* s : {"Tap", "Eat", "No", "Egg Tap"}) EXPECT_NE(ctrl->layer(1).FindState(s), nullptr) << s;
}

// Builds Axolotl > Model > Action by hand, with the animator and the sprite controller on the
// root. The sprite controller is given its animator before the first Step, and that step runs
// before any test reads a state.
class PetAnimatorTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        pet = engine::GameObject::Create("Axolotl");
        model = engine::GameObject::Create("Model", pet->transform());
        action = engine::GameObject::Create("Action", model->transform());
        anim = pet->AddComponent<engine::Animator>(PetAnimator::Create());
        sprites = pet->AddComponent<game::SpriteController>();
        sprites->petAnim = anim;
        Step();
    }

    std::string Mood() { return anim->GetCurrentAnimatorStateInfo(0).name; }
    std::string Act() { return anim->GetCurrentAnimatorStateInfo(1).name; }

    engine::GameObject* pet = nullptr;
    engine::GameObject* model = nullptr;
    engine::GameObject* action = nullptr;
    engine::Animator* anim = nullptr;
    game::SpriteController* sprites = nullptr;
};

// Several flags can be on together and the highest mood wins. Hungry stays set while Sleep is on,
// so clearing Sleep brings Hungry back without setting it again.
TEST_F(PetAnimatorTest, IdleBobsAndMoodsFollowTheirFlagsByPriority) {
    // Created before the first flag is set, so it collects messages from the whole test.
    engine::LogCapture log;
    EXPECT_EQ(Mood(), "Idle");
    StepSeconds(0.5);
    EXPECT_GT(model->transform()->localPosition().y, 0.01f); // bobbing up
    sprites->ChangeAnimationTo("Hungry", true);
    Step(2);
    EXPECT_EQ(Mood(), "Hungry");
    sprites->ChangeAnimationTo("Sleep", true);
    Step(2);
    EXPECT_EQ(Mood(), "Sleep");
    StepSeconds(1);
    EXPECT_LT(model->transform()->localPosition().y, -0.15f); // sunk down asleep
    // Hungry is still set during these ten steps, which gives it the chance to interrupt Sleep if
    // the priorities were wrong.
    Step(10);
    EXPECT_EQ(Mood(), "Sleep"); // a lower mood never takes over
    sprites->ChangeAnimationTo("Sleep", false);
    Step(3);
    EXPECT_EQ(Mood(), "Hungry");
    sprites->ChangeAnimationTo("Hungry", false);
    sprites->UpdateFace(game::ePetState::happy, true);
    Step(3);
    EXPECT_EQ(Mood(), "Happy Face");
    // The first letter is left out so that both "Unknown" and "unknown" match.
    EXPECT_FALSE(log.Contains("nknown")) << "every parameter the game sets exists";
}

TEST_F(PetAnimatorTest, TapSquashesOverTheMoodAndReturnsToRest) {
    sprites->ChangeAnimationTo("Sleep", true);
    Step(2);
    sprites->OnMouseDown();
    Step();
    EXPECT_EQ(Act(), "Tap");
    EXPECT_EQ(Mood(), "Sleep");
    StepSeconds(0.1);
    EXPECT_GT(action->transform()->localScale().x, 1.05f);
    EXPECT_LT(action->transform()->localScale().y, 0.95f);
    StepSeconds(0.5);
    EXPECT_EQ(Act(), "None");
    EXPECT_NEAR(action->transform()->localScale().x, 1.f, 1e-3f);
    EXPECT_NEAR(action->transform()->localScale().y, 1.f, 1e-3f);
}

// While Locked is set a tap does nothing: no action plays and the camera isn't told to follow.
// Unlocked, the follow is still on after 0.6 seconds and off by 0.75. Locked is static and
// outlives the objects here, so it matters that the test leaves it false.
TEST_F(PetAnimatorTest, TapLetsTheCameraFollowForAMomentUnlessLocked) {
    auto* drag = engine::GameObject::Create("Drag")->AddComponent<game::CameraDrag>();
    Step();
    game::CameraDrag::Locked = true;
    sprites->OnMouseDown();
    Step();
    EXPECT_EQ(Act(), "None");
    EXPECT_FALSE(drag->followTarget);
    game::CameraDrag::Locked = false;
    sprites->OnMouseDown();
    // Read without a Step in between, so OnMouseDown itself has to start the follow.
    EXPECT_TRUE(drag->followTarget);
    StepSeconds(0.6);
    EXPECT_TRUE(drag->followTarget);
    StepSeconds(0.15);
    EXPECT_FALSE(drag->followTarget);
}

// Passes just a name to ChangeAnimationTo, where flags also take a value. Each action must start
// within one step and return to None within 120, so the next trigger in the list begins from rest.
TEST_F(PetAnimatorTest, EveryTriggerPlaysItsOneShotOnce) {
    for (auto t : PetAnimator::triggers) {
        sprites->ChangeAnimationTo(std::string(t));
        Step();
        EXPECT_EQ(Act(), t);
        ASSERT_TRUE(StepUntil([&] { return Act() == "None"; }, 120)) << t;
    }
}

} // namespace
} // namespace content::anim
