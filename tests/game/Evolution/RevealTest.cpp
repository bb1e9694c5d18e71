/*
 * Checks the evolution reveal overlay: the curtain that fades in and gives way to the next object,
 * the fade out that leads to a closing tap, and the flags it changes on the camera and the pet.
 * The fixture builds the overlay and steps time by frames, while the tests watch the group's
 * alpha, the animator states and canTap. CameraDrag::Locked is static, so tests that rely on it
 * set it themselves first.
 */
#include "engine/anim/AnimatorController.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CreateUIObject.h"

#include "game/Camera/CameraDrag.h"
#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Evolution/HidCanvas.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace game {
namespace {

// The state name shows whether the trigger was fired: "Before" until then, "After" once a step has
// processed it.
std::shared_ptr<engine::AnimatorController> TwoStates(const char* trigger) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddTrigger(trigger);
    c->AddState("Before", 1.f, true);
    c->AddState("After", 1.f, true);
    c->AddTransition("Before", "After").When(trigger);
    return c;
}

class RevealTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        auto* ui = engine::GameObject::Create("UI");
        canvasManager = ui->AddComponent<CanvasManager>();
        pearltle = engine::GameObject::Create("Pearltle", ui->transform());
        pearltle->SetActive(false);
        canvasManager->reveals.pearltle = pearltle;
        auto* camGo = engine::GameObject::Create("Drag");
        drag = camGo->AddComponent<CameraDrag>();
        auto* pet = engine::GameObject::Create("Pet");
        // The reveal is never handed this component, the camera drag or the canvas manager, so it
        // has to reach them by itself.
        exp = pet->AddComponent<ExperienceBehaviour>();

        overlay = engine::CreateUIObject("BFD");
        overlayAnim = overlay->AddComponent<engine::Animator>(TwoStates("Exit"));
        group = overlay->AddComponent<engine::CanvasGroup>();
        auto* transitionGo = engine::GameObject::Create("Transition");
        transition = transitionGo->AddComponent<engine::Animator>(TwoStates("Enter"));
        share = engine::CreateUIObject("Share", overlay->transform())->AddComponent<engine::Button>();
        exitButton = engine::CreateUIObject("Exit", overlay->transform())->AddComponent<engine::Button>();
        // The overlay is switched off while HidCanvas is added and wired. Enabling hides the share
        // button, so the fields must be set before the overlay is switched on again.
        overlay->SetActive(false);
        reveal = overlay->AddComponent<HidCanvas>();
        reveal->canvas = group;
        reveal->shareButton = share;
        reveal->exitButton = exitButton;
        reveal->animTransition = transition;
        overlay->SetActive(true);
        Step();
    }

    CanvasManager* canvasManager = nullptr;
    engine::GameObject* pearltle = nullptr;
    CameraDrag* drag = nullptr;
    ExperienceBehaviour* exp = nullptr;
    engine::GameObject* overlay = nullptr;
    engine::Animator* overlayAnim = nullptr;
    engine::Animator* transition = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Button* share = nullptr;
    engine::Button* exitButton = nullptr;
    HidCanvas* reveal = nullptr;
};

// SetUp has already enabled the overlay, so nothing more needs to be called.
TEST_F(RevealTest, EnablingHidesTheShareButton) { EXPECT_FALSE(share->gameObject()->activeSelf()); }

TEST_F(RevealTest, ShowFadesTheCurtainInAfterASecondInFiveSteps) {
    CameraDrag::Locked = true;
    drag->followTarget = true;
    group->alpha = 0.f;
    reveal->Show();
    // The camera is released within Show itself, before any frame has passed.
    EXPECT_FALSE(CameraDrag::Locked);
    EXPECT_FALSE(drag->followTarget);
    EXPECT_FALSE(exitButton->interactable());
    Step();
    EXPECT_EQ(transition->GetCurrentAnimatorStateInfo().name, "After");

    // One frame has already run, so this brings the total to 59/60 s, just short of the first
    // second.
    StepSeconds(1.0 - 2.0 / 60.0);
    EXPECT_FLOAT_EQ(group->alpha, 0.f); // still waiting the first second
    std::vector<float> alphas;
    int frames = 0;
    // The limit of 120 frames ends the loop if the overlay never closes.
    while (overlay->activeSelf() && frames < 120) {
        const float before = group->alpha;
        Step();
        ++frames;
        // A fade step lasts about three frames, so only the changes are recorded: 0.2, 0.4, 0.6,
        // 0.8 and 1.
        if (group->alpha != before) alphas.push_back(group->alpha);
    }
    ASSERT_EQ(alphas.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(alphas[i], 0.2f * static_cast<float>(i + 1), 1e-5f);
    // Five steps of 0.05 s after the first second: about a quarter second more.
    EXPECT_NEAR(frames / 60.0, 0.25, 4.0 / 60.0);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_TRUE(pearltle->activeSelf());
    EXPECT_TRUE(exitButton->interactable());
}

TEST_F(RevealTest, TapsCloseOnlyAfterTheFadeOutAndTwoSecondsMore) {
    CameraDrag::Locked = true;
    group->alpha = 1.f;
    // Starts with the full alpha, so alphas[1] is the value Hid sets within the call.
    std::vector<float> alphas{group->alpha};
    reveal->Hid(); // the first step is at once
    alphas.push_back(group->alpha);
    for (int frame = 0; frame < 240 && group->alpha > 0.f; ++frame) {
        reveal->FinishBFD(); // taps during the fade do nothing
        Step();
        if (group->alpha != alphas.back()) alphas.push_back(group->alpha);
    }
    // The starting value and ten steps of 0.1 make 11 entries. Repeated float subtraction can
    // leave a tiny remainder and need one more step, hence at least 11 and an alpha at or below
    // zero.
    EXPECT_GE(alphas.size(), 11u);
    EXPECT_NEAR(alphas[1], 0.9f, 1e-5f);
    EXPECT_LE(group->alpha, 0.f);
    EXPECT_FALSE(reveal->canTap);
    StepSeconds(1.9);
    // The fade is over but the two seconds are not, so this tap must leave the camera locked.
    reveal->FinishBFD();
    EXPECT_TRUE(CameraDrag::Locked);
    EXPECT_FALSE(reveal->canTap);
    // Waits for the flag instead of an exact frame, because the fade and the wait both round to
    // whole frames.
    ASSERT_TRUE(StepUntil([&] { return reveal->canTap; }, 30));
    reveal->FinishBFD();
    EXPECT_FALSE(CameraDrag::Locked);
    EXPECT_FALSE(reveal->canTap);
    // The accepted tap fires the Exit trigger, and the animator needs a step to act on it.
    Step();
    EXPECT_EQ(overlayAnim->GetCurrentAnimatorStateInfo().name, "After");
    // Locked again so that a second tap with any effect would show.
    CameraDrag::Locked = true;
    reveal->FinishBFD(); // a second tap does nothing
    EXPECT_TRUE(CameraDrag::Locked);
}

TEST_F(RevealTest, EndOfTheRevealEndsTheEvolutionState) {
    exp->isEvolving = true;
    reveal->EndExperienceBFD();
    EXPECT_FALSE(exp->isEvolving);
    // Switches the overlay off at once, with no fade and no step in between.
    reveal->DisableBFD();
    EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(RevealTest, NotificationCheckDropsThePromptFlag) {
    engine::PlayerPrefs::SetInt("ShowIOSPrompt", 1);
    reveal->CheckNotificationIOS();
    // The key is removed, not set to 0, so HasKey is the right test.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("ShowIOSPrompt"));
}

} // namespace
} // namespace game
