/*
 * Runs the shower from button to close and checks how falling drops raise the clean stat and fade
 * the dirt. The fixture builds the whole chain: the clean behaviour's start event turns on a
 * particle stream, drops entering the pet's collider reach the drop manager, and that works on the
 * timer and the dirt sprites. Tests set the starting level through a stored date, call Trigger,
 * press on the pet and let time run. Closing goes back along the same path, with the finish event
 * turning the stream off.
 */
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

#include "game/Camera/CameraDrag.h"
#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Interactions/CleanBehaviour.h"
#include "game/Interactions/LoveBehaviour.h"
#include "game/Interactions/ManageDropParticles.h"
#include "game/Interactions/ShowerheadBehaviour.h"
#include "game/MiniGames/MiniGameMenu.h"
#include "game/Needs/CleanTimer.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Pet/eAxolotlAge.h"

#include "support/CareScene.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace game {
namespace {

class ShowerTest : public test::CareSceneTest {
protected:
    void SetUp() override {
        CareSceneTest::SetUp();
        engine::PlayerPrefs::SetString("FIRST_TUTORIAL_", "DONE");
        // The age decides which dirt sprites are used; the fixture fills only the adult list, so
        // the pet must be an adult.
        AxolotlEvolution::SetAge(static_cast<int>(eAxolotlAge::ADULT));
        ExperienceBehaviour::canAdd = true;

        auto* headGo = engine::GameObject::Create("Showerhead");
        head_ = headGo->AddComponent<ShowerheadBehaviour>();
        head_->showerhead = engine::GameObject::Create("Head")->transform();
        for (int i = 0; i < 2; ++i) {
            // The dirt hangs under the pet, and each piece has its own sprite whose alpha the
            // tests read.
            auto* dirt = engine::GameObject::Create("Dirt", pet_->transform());
            dirt->AddComponent<engine::SpriteRenderer>();
            head_->adultDirt.emplace_back(dirt);
        }
        timer_ = engine::GameObject::Create("CleanTimer")->AddComponent<CleanTimer>();
        timer_->showerhead = head_;

        // The stream: drops fall from above the pet into its collider.
        stream_ = engine::GameObject::Create("Drops");
        auto* ps = stream_->AddComponent<engine::ParticleSystem>();
        // With no start speed and gravity on, drops fall straight down. World space keeps those in
        // flight from moving with the emitter, and an edge of radius 0 starts them all at one
        // point.
        ps->main.playOnAwake = false;
        ps->main.startSpeed = 0.f;
        ps->main.startLifetime = 3.f;
        ps->main.gravityModifier = 1.f;
        ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
        ps->emission.rateOverTime = 10.f;
        ps->shape.shapeType = engine::ParticleSystemShapeType::Edge;
        ps->shape.radius = 0.f;
        // Only colliders added to the trigger list count, so the pet's collider has to be
        // registered for its drops to be noticed.
        ps->trigger.enabled = true;
        ps->trigger.AddCollider(pet_->GetComponent<engine::Collider2D>());
        drops_ = stream_->AddComponent<ManageDropParticles>();
        drops_->ps = ps;
        drops_->showerheadBehaviour = head_;
        drops_->offset = 1.5f;
        // The stream is off until the start event below switches it on, so no drop can fall before
        // the shower opens.
        stream_->SetActive(false);

        clean_ = engine::GameObject::Create("Clean")->AddComponent<CleanBehaviour>();
        clean_->showerhead = head_;
        clean_->cleanTimer = timer_;
        clean_->dropManager = drops_;
        // These listeners do the switching that the scene would otherwise do; without them Trigger
        // would open the shower but no water would run.
        clean_->onTriggerCleanEvent.AddListener([this] { stream_->SetActive(true); });
        clean_->onFinishCleanEvent.AddListener([this] { stream_->SetActive(false); });
        Step(1);
    }

    static float Clean() { return AxolotlStats::GetStat(eAxolotlStat::CLEAN); }
    float DirtAlpha(int i) const {
        return head_->adultDirt[static_cast<std::size_t>(i)]->GetComponent<engine::SpriteRenderer>()->color.a;
    }
    // Clean at the level by its start date.
    void CleanAt(double secondsAgo) {
        // The stat stays full for the first 300 s and then loses a point every 33 s. 3000 s ago
        // gives 100 - 2700 / 33, about 18.
        StartedAgo(CleanTimer::timerString, secondsAgo);
        timer_->RestartTimer();
    }

    ShowerheadBehaviour* head_ = nullptr;
    CleanTimer* timer_ = nullptr;
    engine::GameObject* stream_ = nullptr;
    ManageDropParticles* drops_ = nullptr;
    CleanBehaviour* clean_ = nullptr;
};

TEST_F(ShowerTest, DropsRefillOnceASecondAndFadeTheDirt) {
    CleanAt(3000.0); // about 18
    const float start = Clean();
    head_->TurnOnDirt(static_cast<int>(eAxolotlAge::ADULT), true);
    clean_->Trigger();
    EXPECT_TRUE(clean_->isCleaning);
    EXPECT_TRUE(CameraDrag::Locked);
    EXPECT_FALSE(MiniGameMenu::canOpen);
    EXPECT_NEAR(head_->showerhead->position().y, 15.5f, 1e-4f);
    EXPECT_NEAR(head_->showerhead->position().x, -2.3f, 1e-4f);

    Press(OnPet());
    // Drops need time to fall, so the test waits for the first refill instead of counting on a
    // fixed moment.
    ASSERT_TRUE(StepUntil([&] { return Clean() > start + 1.0f; }, 60));
    // A drop that refills adds 17, less the little lost while the frames run.
    EXPECT_NEAR(Clean(), start + 17.0f, 0.1f);
    EXPECT_TRUE(anim_->GetBool("Wash"));
    EXPECT_FLOAT_EQ(AxolotlEvolution::GetExp(), 1.0f);
    EXPECT_LT(DirtAlpha(0), 1.0f);

    // Drops keep falling: at most one refill a second, but every drop fades the dirt.
    StepSeconds(2.0);
    const float exp = AxolotlEvolution::GetExp();
    EXPECT_GE(exp, 2.0f);
    EXPECT_LE(exp, 3.0f);
    // Ties the two gains together: each refill brings 17 and one point of experience. Even with
    // three refills the stat reaches only about 18 + 51 = 69, so the limit of 100 doesn't hide
    // anything.
    EXPECT_NEAR(Clean(), start + 17.0f * exp, 0.2f);
    EXPECT_FALSE(head_->adultDirt[0]->activeSelf()); // ten drops take a full sprite away
    EXPECT_FALSE(head_->adultDirt[1]->activeSelf());
}

TEST_F(ShowerTest, ANearlyCleanPetIsFilledWithAFreshGracePeriod) {
    // 264 s past the first 300 costs 264 / 33 = 8 points. From 92 a refill of 17 would pass 100,
    // so the bar is filled instead.
    CleanAt(300.0 + 33.0 * 8.0); // 92: within cleanGain of 100
    clean_->Trigger();
    Press(OnPet());
    ASSERT_TRUE(StepUntil([&] { return Clean() >= 100.0f; }, 60));
    EXPECT_FLOAT_EQ(AxolotlEvolution::GetExp(), 0.0f); // no sticker for the top-up
    // The stored start date has moved to the present, within a second, so the 300 s without loss
    // begin again.
    EXPECT_NEAR((fakes().trustedClock->Now() - DateEvents::GetDate(CleanTimer::timerString)).TotalSeconds(), 0.0, 1.0);
}

TEST_F(ShowerTest, ACleanPetRefusesButTheShowerStaysOpen) {
    timer_->AddValue(100);
    clean_->Trigger();
    EXPECT_TRUE(anim_->GetBool("No"));
    const auto sounds = SoundsPlaying();
    // Either of the two refusal clips may play, so one of them is enough.
    EXPECT_TRUE(std::find_if(sounds.begin(), sounds.end(), [](eSoundClips c) {
                    return c == eSoundClips::no1 || c == eSoundClips::no2;
                }) != sounds.end());
    EXPECT_TRUE(clean_->isCleaning);
}

TEST_F(ShowerTest, LiftingClosesThreeSecondsLaterEvenIfPressedAgain) {
    CleanAt(3000.0);
    clean_->Trigger();
    Press(OnPet());
    StepSeconds(0.5);
    Lift(OnPet());
    Step(1);
    // The washing pose ends with the lift itself, long before the shower closes.
    EXPECT_FALSE(anim_->GetBool("Wash"));
    StepSeconds(1.0);
    Press(OnPet()); // does not cancel the pending close
    // About 2.5 s after the lift the shower is still open; it then has to close within 60 steps,
    // although the finger is down again.
    StepSeconds(1.5);
    EXPECT_TRUE(clean_->isCleaning);
    ASSERT_TRUE(StepUntil([&] { return !clean_->isCleaning; }, 60));
    EXPECT_FALSE(CameraDrag::Locked);
    EXPECT_TRUE(MiniGameMenu::canOpen);
    // A stopped stream shows that the finish event was raised, not just that the flag was cleared.
    EXPECT_FALSE(stream_->activeSelf());
}

TEST_F(ShowerTest, TheGateStaysClosedWhilePettingIsFinished) {
    // The counterpart of the petting test. Ending petting opens the gate, so the shower must
    // finish it first and close the gate afterwards.
    engine::GameObject::Create("Love")->AddComponent<LoveBehaviour>();
    Step(1);
    clean_->Trigger();
    EXPECT_FALSE(MiniGameMenu::canOpen);
}

TEST_F(ShowerTest, DirtFadesInOverTwoSeconds) {
    head_->TurnOnDirtSlowly(static_cast<int>(eAxolotlAge::ADULT));
    EXPECT_TRUE(head_->adultDirt[0]->activeSelf());
    // The fade starts at 0.05 and gains about 0.5 a second: 0.55 after one second and full after
    // two. The wide tolerance in the middle allows for an increase of 0.05 falling just before or
    // after the sample.
    EXPECT_NEAR(DirtAlpha(0), 0.05f, 1e-4f);
    StepSeconds(1.0);
    EXPECT_NEAR(DirtAlpha(0), 0.55f, 0.051f);
    StepSeconds(1.1);
    EXPECT_NEAR(DirtAlpha(1), 1.0f, 1e-3f);
    // Other ages have no dirt.
    head_->TurnOnDirtSlowly(static_cast<int>(eAxolotlAge::EGG));
}

} // namespace
} // namespace game
