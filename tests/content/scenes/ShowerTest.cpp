// The shower on the composed main scene: its button, a finger held over the pet, the drops that
// refill cleanliness and fade the gunk, and the close that follows the lift.
#include "engine/render/SpriteRenderer.h"

#include "game/Audio/AudioManager.h"
#include "game/Camera/CameraDrag.h"
#include "game/Interactions/CleanBehaviour.h"
#include "game/Interactions/LoveBehaviour.h"
#include "game/Interactions/ShowerheadBehaviour.h"
#include "game/MiniGames/MiniGameMenu.h"
#include "game/Needs/CleanTimer.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Pet/SpriteController.h"
#include "game/Pet/eAxolotlAge.h"
#include "game/Time/DateEvents.h"

#include "support/MainSceneFixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace game {
namespace {

using engine::GameObject;

class ShowerTest : public engine::test::MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        ClocksAt(base_);
        FinishedFirstTutorial();
        AxolotlEvolution::SetAge(static_cast<int>(eAxolotlAge::ADULT));
    }

    // Into the aquarium with cleanliness at the level its start date gives.
    void EnterWithCleanStartedAgo(double seconds) {
        DateEvents::UpdateDatePair(CleanTimer::timerString, base_.AddSeconds(-seconds));
        ThroughTheSplash();
        head_ = GameObject::Find("Care/Shower")->GetComponent<ShowerheadBehaviour>();
        ASSERT_NE(head_, nullptr);
        ASSERT_TRUE(CleanBehaviour::instance);
    }

    void OpenShower() {
        TapAt(ScreenPointOf("HUD/MainUI/LowerButtons/ShowerButton"));
        Step(2); // the stream comes on the frame after the click
    }

    static CleanBehaviour& Shower() { return *CleanBehaviour::instance; }
    static float Clean() { return AxolotlStats::GetStat(eAxolotlStat::CLEAN); }
    static bool Washing() { return SpriteController::instance->petAnim->GetBool("Wash"); }
    static bool StreamOn() { return ActiveObject("Showerhead/Drops"); }
    float DirtAlpha(int i) const {
        return head_->adultDirt[static_cast<std::size_t>(i)]->GetComponent<engine::SpriteRenderer>()->color.a;
    }

    engine::DateTime base_{2026, 3, 5, 12, 0, 0, engine::DateTimeKind::Local};
    ShowerheadBehaviour* head_ = nullptr;
};

TEST_F(ShowerTest, DropsRefillOnceASecondAndFadeTheDirt) {
    EnterWithCleanStartedAgo(3000.0); // about 18
    const float start = Clean();
    const float exp0 = AxolotlEvolution::GetExp();
    head_->TurnOnDirt(static_cast<int>(eAxolotlAge::ADULT), true);
    OpenShower();
    EXPECT_TRUE(Shower().isCleaning);
    EXPECT_TRUE(StreamOn());
    EXPECT_TRUE(CameraDrag::Locked);
    EXPECT_FALSE(MiniGameMenu::canOpen);
    EXPECT_NEAR(head_->showerhead->position().y, ShowerheadBehaviour::startY, 1e-4f);
    EXPECT_NEAR(head_->showerhead->position().x, ShowerheadBehaviour::startX, 1e-4f);

    Press(PetOnScreen());
    ASSERT_TRUE(StepUntil([&] { return Clean() > start + 1.0f; }, 120));
    EXPECT_NEAR(Clean(), start + 17.0f, 0.1f);
    EXPECT_TRUE(Washing());
    EXPECT_LT(DirtAlpha(0), 1.0f);

    // Drops keep falling: at most one refill a second, but every drop fades the dirt.
    StepSeconds(2.0);
    const float refills = std::round((Clean() - start) / 17.0f);
    EXPECT_GE(refills, 2.0f);
    EXPECT_LE(refills, 3.0f);
    for (auto& dirt : head_->adultDirt) EXPECT_FALSE(dirt->activeSelf()); // ten drops take a full sprite away
    Lift(PetOnScreen());
    // Each refill popped one experience sticker, which collects itself.
    EXPECT_TRUE(StepUntil([&] { return AxolotlEvolution::GetExp() >= exp0 + refills; }, 60 * 20))
        << AxolotlEvolution::GetExp() - exp0;
    StepSeconds(2.0);
    EXPECT_FLOAT_EQ(AxolotlEvolution::GetExp(), exp0 + refills);
}

TEST_F(ShowerTest, ANearlyCleanPetIsFilledWithAFreshGracePeriod) {
    EnterWithCleanStartedAgo(300.0 + 33.0 * 8.0); // 92: within cleanGain of 100
    const float exp0 = AxolotlEvolution::GetExp();
    OpenShower();
    Press(PetOnScreen());
    ASSERT_TRUE(StepUntil([&] { return Clean() >= 100.0f; }, 120));
    EXPECT_NEAR((fakes().trustedClock->Now() - DateEvents::GetDate(CleanTimer::timerString)).TotalSeconds(), 0.0, 1.0);
    Lift(PetOnScreen());
    StepSeconds(5.0);
    EXPECT_FLOAT_EQ(AxolotlEvolution::GetExp(), exp0); // no sticker for the top-up
}

TEST_F(ShowerTest, ACleanPetRefusesButTheShowerStaysOpen) {
    EnterWithCleanStartedAgo(0.0);
    ASSERT_GE(Clean(), 100.0f);
    OpenShower();
    EXPECT_TRUE(SpriteController::instance->petAnim->GetCurrentAnimatorStateInfo(1).IsName("No")); // the head shake
    const auto sounds = SoundsPlaying();
    EXPECT_TRUE(std::find_if(sounds.begin(), sounds.end(), [](eSoundClips c) {
                    return c == eSoundClips::no1 || c == eSoundClips::no2;
                }) != sounds.end());
    EXPECT_TRUE(Shower().isCleaning);
    EXPECT_TRUE(StreamOn());
}

TEST_F(ShowerTest, LiftingClosesThreeSecondsLaterEvenIfPressedAgain) {
    EnterWithCleanStartedAgo(3000.0);
    OpenShower();
    const engine::Vector2 pet = PetOnScreen();
    Press(pet);
    StepSeconds(0.5);
    Lift(pet);
    Step(1);
    EXPECT_FALSE(Washing());
    StepSeconds(1.0);
    Press(pet); // does not cancel the pending close
    StepSeconds(1.5);
    EXPECT_TRUE(Shower().isCleaning);
    ASSERT_TRUE(StepUntil([&] { return !Shower().isCleaning; }, 60));
    Lift(pet);
    Step(1);
    EXPECT_FALSE(CameraDrag::Locked);
    EXPECT_TRUE(MiniGameMenu::canOpen);
    EXPECT_FALSE(StreamOn());
}

TEST_F(ShowerTest, TheGateStaysClosedWhilePettingIsFinished) {
    // The shower finishes petting first, which would reopen the minigame menu.
    EnterWithCleanStartedAgo(3000.0);
    ASSERT_TRUE(LoveBehaviour::instance);
    OpenShower();
    EXPECT_FALSE(MiniGameMenu::canOpen);
}

TEST_F(ShowerTest, DirtFadesInOverTwoSeconds) {
    EnterWithCleanStartedAgo(0.0);
    head_->TurnOnDirtSlowly(static_cast<int>(eAxolotlAge::ADULT));
    EXPECT_TRUE(head_->adultDirt[0]->activeSelf());
    EXPECT_NEAR(DirtAlpha(0), 0.05f, 1e-4f);
    StepSeconds(1.0);
    EXPECT_NEAR(DirtAlpha(0), 0.55f, 0.051f);
    StepSeconds(1.1);
    for (int i = 0; i < static_cast<int>(head_->adultDirt.size()); ++i) EXPECT_NEAR(DirtAlpha(i), 1.0f, 1e-3f);
    // Other ages have no dirt.
    head_->TurnOnDirtSlowly(static_cast<int>(eAxolotlAge::EGG));
}

} // namespace
} // namespace game
