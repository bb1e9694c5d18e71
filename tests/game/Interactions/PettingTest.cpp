// Petting on the game's main scene: the love button brings the hand, a finger held on the pet
// strokes it once a second, and a full pet refuses.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "game/Audio/AudioManager.h"
#include "game/Camera/CameraDrag.h"
#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Interactions/CleanBehaviour.h"
#include "game/Interactions/FunBehaviour.h"
#include "game/Interactions/LoveBehaviour.h"
#include "game/MiniGames/MiniGameMenu.h"
#include "game/Needs/LoveTimer.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Pet/PetInput.h"
#include "game/Pet/SpriteController.h"
#include "game/Time/DateEvents.h"

#include "support/MainSceneFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace game {
namespace {

// Runs on the loaded main scene, with fixed clocks and no experience, and keeps pointers to the
// parts that petting touches. They are fetched after the splash, when the scene's objects exist.
class PettingTest : public engine::test::MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        // The clock and the finished tutorial are set before the splash, so the scene loads with
        // them already in place.
        ClocksAt(base_);
        FinishedFirstTutorial();
        AxolotlEvolution::SetExp(0.0f);
        ThroughTheSplash();
        ExperienceBehaviour::canAdd = true;
        timer_ = LoveTimer::instance.Get();
        love_ = engine::FindObjectOfType<LoveBehaviour>();
        ASSERT_NE(timer_, nullptr);
        ASSERT_NE(love_, nullptr);
        hand_ = love_->pettingHand.Get();
        anim_ = SpriteController::instance->petAnim.Get();
        ASSERT_NE(hand_, nullptr);
    }

    static float Love() { return AxolotlStats::GetStat(eAxolotlStat::LOVE); }
    static engine::Vector2 OnPet() { return PetOnScreen(); }
    // Open water above and to the right of the pet.
    static engine::Vector2 BesidePet() {
        return ScreenPointOfWorld(engine::GameObject::Find("Axolotl")->transform()->position() +
                                  engine::Vector3{1.5f, 1.8f, 0.f});
    }
    // Moves a need's stored start date back, so its level looks as if that much time has passed.
    // RestartTimer must follow for the timer to take up the new date.
    void StartedAgo(const std::string& name, double seconds) {
        DateEvents::UpdateDatePair(name, base_.AddSeconds(-seconds));
    }
    engine::DateTime base_{2026, 3, 5, 12, 0, 0, engine::DateTimeKind::Local};
    LoveTimer* timer_ = nullptr;
    engine::GameObject* hand_ = nullptr;
    LoveBehaviour* love_ = nullptr;
    engine::Animator* anim_ = nullptr;
};

// The tests use this where either of two clips may play, so they check for one or the other.
bool Has(const std::vector<eSoundClips>& sounds, eSoundClips clip) {
    return std::find(sounds.begin(), sounds.end(), clip) != sounds.end();
}

TEST_F(PettingTest, OneStrokeASecondWhileTheHandIsOnThePet) {
    // The long absence lowers love far enough that three strokes of 19 fit below 100.
    StartedAgo(LoveTimer::timerString, 3000.0);
    timer_->RestartTimer();
    const float start = Love();
    love_->Trigger();
    EXPECT_TRUE(hand_->activeSelf());
    EXPECT_TRUE(CameraDrag::Locked);
    EXPECT_FALSE(MiniGameMenu::canOpen);
    StepSeconds(0.6); // past the hand's delay

    Press(OnPet());
    Step(1); // first test: a stroke at once
    // The tolerance leaves room for the little that love falls while the frames run.
    EXPECT_NEAR(Love(), start + 19.0f, 0.05f);
    EXPECT_TRUE(anim_->GetBool("Love"));
    const auto sounds = SoundsPlaying();
    EXPECT_TRUE(Has(sounds, eSoundClips::axolotlLoveSound) || Has(sounds, eSoundClips::axolotlLoveSound2));
    EXPECT_TRUE(Has(sounds, eSoundClips::giggle) || Has(sounds, eSoundClips::giggle2));

    // The first stroke came at the press; in 2.5 s the next two follow at about 1 s and 2 s,
    // making 3 x 19 = 57.
    StepSeconds(2.5); // two more, one a second
    EXPECT_NEAR(Love(), start + 57.0f, 0.1f);
    // Each stroke's experience comes as a sticker that collects itself.
    Lift(OnPet());
    // Waits for the third point and then checks for exactly 3, so an extra sticker would show as
    // well.
    ASSERT_TRUE(StepUntil([] { return AxolotlEvolution::GetExp() >= 3.0f; }, 60 * 10)) << AxolotlEvolution::GetExp();
    EXPECT_FLOAT_EQ(AxolotlEvolution::GetExp(), 3.0f);
}

TEST_F(PettingTest, AFingerBesideThePetStrokesNothingButTheTestMovesOn) {
    StartedAgo(LoveTimer::timerString, 3000.0);
    timer_->RestartTimer();
    const float start = Love();
    love_->Trigger();
    StepSeconds(0.6);
    Press(BesidePet());
    Step(1);
    // The next test is set a second ahead even though nothing was stroked, so a miss uses up its
    // turn just as a hit does.
    EXPECT_NEAR(love_->timerFloat, engine::Time::time() + 1.0f, 0.02f);
    StepSeconds(2.0);
    EXPECT_NEAR(Love(), start, 0.05f);
    EXPECT_FLOAT_EQ(AxolotlEvolution::GetExp(), 0.0f);
    // Sliding onto the pet strokes at the next test.
    engine::Input::InjectPointerMove(0, OnPet());
    // One second holds exactly one test, so moving onto the pet earns a single stroke of 19 and
    // nothing for the time spent beside it.
    StepSeconds(1.0);
    EXPECT_NEAR(Love(), start + 19.0f, 0.05f);
}

TEST_F(PettingTest, AFullPetRefusesWithNoAndANoSoundAndPettingStaysOpen) {
    // Fills the bar to its limit; the assertion makes sure the refusal below is that of a full
    // pet.
    timer_->AddValue(100);
    ASSERT_FLOAT_EQ(Love(), 100.0f);
    love_->Trigger();
    EXPECT_TRUE(anim_->GetBool("No"));
    const auto sounds = SoundsPlaying();
    EXPECT_TRUE(Has(sounds, eSoundClips::no1) || Has(sounds, eSoundClips::no2));
    // The refusal doesn't end petting: the hand stays out and a finger can still be tested against
    // the pet.
    EXPECT_TRUE(love_->isGivingLove);
    // A stroke on a full pet restarts its grace period and pays nothing.
    StepSeconds(0.6);
    Press(OnPet());
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(Love(), 100.0f);
    EXPECT_FLOAT_EQ(AxolotlEvolution::GetExp(), 0.0f);
}

TEST_F(PettingTest, TriggerTwiceDoesNothingMore) {
    love_->Trigger();
    // 123 serves as a marker. If the second Trigger ran the opening steps again, it would
    // overwrite the delay.
    love_->HandDelay = 123.0f;
    love_->Trigger();
    EXPECT_FLOAT_EQ(love_->HandDelay, 123.0f);
}

TEST_F(PettingTest, LiftingOverThePetEndsPettingHalfASecondLater) {
    love_->Trigger();
    Step(1);
    engine::PointerEventData lift;
    // The event is raised directly, so the test covers only the handler that petting adds to the
    // pet, not how a lift is detected.
    PetInput::PointerUpInput().Invoke(lift);
    StepSeconds(0.4);
    EXPECT_TRUE(love_->isGivingLove);
    // Petting was still open at 0.4 s, so it must end within the next 12 steps, which brackets the
    // half second from both sides.
    ASSERT_TRUE(StepUntil([&] { return !love_->isGivingLove; }, 12));
    EXPECT_FALSE(hand_->activeSelf());
    EXPECT_FALSE(CameraDrag::Locked);
    EXPECT_TRUE(MiniGameMenu::canOpen);
    // Besides reopening the gate, the end of petting sets the menu's tick a second ahead.
    EXPECT_NEAR(MiniGameMenu::lastTick, engine::Time::time() + 1.0f, 0.02f);
    EXPECT_FALSE(anim_->GetBool("Love"));
    // The lift handler is gone with the petting.
    EXPECT_FALSE(PetInput::PointerUpInput().HasSubscribers());
}

TEST_F(PettingTest, TheGateStaysClosedWhileAnotherCareActionIsFinished) {
    // Finishing the shower reopens the gate; petting must close it after that.
    engine::GameObject::Create("Clean")->AddComponent<CleanBehaviour>();
    // One step lets the new component start before petting looks for another care action to
    // finish.
    Step(1);
    love_->Trigger();
    EXPECT_FALSE(MiniGameMenu::canOpen);
}

TEST_F(PettingTest, TheFunBarFollowsTheLoveStatAndTheEntryLoadsItsScene) {
    auto* image = engine::GameObject::Create<engine::RectTransform>("FunBar")->AddComponent<engine::Image>();
    auto* fun = engine::GameObject::Create("Fun")->AddComponent<FunBehaviour>();
    fun->fillImage = image;
    // A value that the stat would not give, so the first step has to overwrite it for the next
    // check to pass.
    image->fillAmount = 0.5f;
    Step(1);
    EXPECT_FLOAT_EQ(image->fillAmount, FunBehaviour::funValue() / 100.0f);
    // The bar changes without another step, so it follows the stat's change directly: 40 / 100 =
    // 0.4.
    AxolotlStats::SetStat(eAxolotlStat::LOVE, 40.0f);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.4f);
    float raised = -1.0f;
    auto sub = FunBehaviour::FunChanged().Subscribe([&](float v) { raised = v; });
    // 130 is cut to 100 before it is stored and announced, so listeners get 100 and the bar ends
    // at 1.0, not 1.3.
    FunBehaviour::SetFunValue(130.0f);
    EXPECT_FLOAT_EQ(raised, 100.0f);
    EXPECT_FLOAT_EQ(image->fillAmount, 1.0f);

    engine::SceneManager::RegisterScene("Snake", 3, [](engine::Scene&) {});
    fun->StartGame("Snake");
    // The scene is checked one step after the request, which gives the load a frame to take
    // effect.
    Step(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Snake");
}

} // namespace
} // namespace game
