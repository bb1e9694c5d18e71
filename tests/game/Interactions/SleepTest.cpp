// Sleep on the game's main scene: the sleep button lays the pet down under the night light.
#include "engine/anim/Animator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/FindObjects.h"

#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Interactions/SleepBehaviour.h"
#include "game/Needs/SleepTimer.h"
#include "game/Particles/ParticleManager.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Pet/SpriteController.h"

#include "support/MainSceneFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Each case starts from the same state: experience 0, the sleep stat set to 50, and the main scene
// reached with its sleep behaviour and animator found.
class SleepTest : public engine::test::MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        FinishedFirstTutorial();
        // An exact zero lets the cases compare the payout with absolute values such as 0.6.
        AxolotlEvolution::SetExp(0.0f);
        AxolotlStats::SetStat(eAxolotlStat::SLEEP, 50.0f);
        ThroughTheSplash();
        // The flag is static, so it is set here rather than left to whatever an earlier case made
        // of it.
        ExperienceBehaviour::canAdd = true;
        sleep_ = engine::FindObjectOfType<SleepBehaviour>();
        // A failed ASSERT leaves SetUp and keeps the test body from running, so the pointers are
        // not used when null.
        ASSERT_NE(sleep_, nullptr);
        light_ = sleep_->nightLight.Get();
        anim_ = SpriteController::instance->petAnim.Get();
        ASSERT_NE(light_, nullptr);
        ASSERT_NE(anim_, nullptr);
    }

    static float Sleep() { return AxolotlStats::GetStat(eAxolotlStat::SLEEP); }

    engine::GameObject* light_ = nullptr;
    engine::Animator* anim_ = nullptr;
    SleepBehaviour* sleep_ = nullptr;
};

TEST_F(SleepTest, GainsOneEvery36SecondsAndPaysABunchEvery72WithTheDrainAtRest) {
    // Read here rather than taken as 50, because time has passed since SetUp stored that value.
    const float start = Sleep();
    sleep_->Trigger();
    EXPECT_TRUE(sleep_->isSleeping);
    EXPECT_TRUE(light_->activeSelf());
    EXPECT_TRUE(anim_->GetBool("Sleep"));
    EXPECT_NEAR(Sleep(), start + 1.0f, 1e-3f); // the first gain at once

    // Stops 0.1 s short of the 36 s interval; the next step of 0.2 s crosses it, at 36.1 s.
    StepSeconds(35.9);
    EXPECT_NEAR(Sleep(), start + 1.0f, 1e-3f); // no drain while asleep
    StepSeconds(0.2);
    EXPECT_NEAR(Sleep(), start + 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(AxolotlEvolution::GetExp(), 0.0f);

    // Now at 72.1 s, just past the second interval, which is the first one to pay experience.
    StepSeconds(36.0);
    EXPECT_NEAR(Sleep(), start + 3.0f, 1e-3f);
    // Four particles, 0.1 s apart; all but the last carry 0.2 experience.
    StepSeconds(0.5);
    // Three of the four particles count: 3 x 0.2 = 0.6.
    EXPECT_NEAR(AxolotlEvolution::GetExp(), 0.6f, 1e-4f);
}

TEST_F(SleepTest, WithoutFlightsThePayoutIsCreditedAtOnce) {
    engine::Destroy(ParticleManager::instance.Get()->gameObject());
    Step(1);
    sleep_->Trigger();
    // No extra half second here: with no particles to wait for, the full 0.6 must be there right
    // after 72 s.
    StepSeconds(72.1);
    EXPECT_NEAR(AxolotlEvolution::GetExp(), 0.6f, 1e-4f);
}

TEST_F(SleepTest, NearlyFullStoresOneHundred) {
    AxolotlStats::SetStat(eAxolotlStat::SLEEP, 99.5f);
    sleep_->Trigger();
    // The first gain would give 99.5 + 1 = 100.5, so the stored value has to be capped.
    EXPECT_FLOAT_EQ(Sleep(), 100.0f);
}

TEST_F(SleepTest, PressingAgainWakesStopsThePayoutsAndRestartsTheDrain) {
    sleep_->Trigger();
    StepSeconds(1.0);
    // The same call toggles: the first press starts the sleep and the second ends it.
    sleep_->Trigger();
    EXPECT_FALSE(sleep_->isSleeping);
    EXPECT_FALSE(light_->activeSelf());
    EXPECT_FALSE(anim_->GetBool("Sleep"));
    const float awake = Sleep();
    StepSeconds(20.0);
    EXPECT_NEAR(Sleep(), awake - 20.0f, 0.5f); // the drain's 1 point a second
    // 81 s after the first press, well past the 72 s mark, so a payout left running would show
    // here.
    StepSeconds(60.0);
    EXPECT_FLOAT_EQ(AxolotlEvolution::GetExp(), 0.0f);
}

} // namespace
} // namespace game
