// The care road end to end on the game's main scene, driven only by injected touches: feed,
// collect the sticker, evolve with ten taps, and a restart that continues where it stopped.
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include "game/Currency/Inventory.h"
#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Markets/FoodDataManager.h"
#include "game/Needs/HungerTimer.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Pet/PetBehaviour.h"
#include "game/Stickers/StickerParticle.h"
#include "game/Time/DateEvents.h"
#include "game/Tutorial/FirstTutorial.h"
#include "game/Tutorial/TutorialManager.h"

#include "content/scenes/MainSceneLayout.h"

#include "support/MainSceneFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace game {
namespace {

using engine::DateTime;
using engine::Input;
using engine::PlayerPrefs;
using engine::TimeSpan;
using engine::Vector2;

constexpr int foodPrice = content::layout::kFoodPrice;

class CareRoadTest : public engine::test::MainSceneFixture {
protected:
    // A process start on the data folder: the store file stays, everything else starts over.
    void Boot() {
        ClocksAt(now_);
        // Both menu slots hold food 0, as the first-run set-up places it.
        FoodDataManager::SetSlotFood(0, 0);
        FoodDataManager::SetSlotFood(1, 0);
    }
    void StartScene() {
        ThroughTheSplash();
        ASSERT_TRUE(PetBehaviour::instance);
        ASSERT_TRUE(ExperienceBehaviour::instance);
    }
    void RestartGame() {
        Restart();
        Boot();
        StartScene();
    }

    static Vector2 FoodButton() { return ScreenPointOf("HUD/MainUI/LowerButtons/FoodButton"); }
    static Vector2 EvolveButton() { return ScreenPointOf("HUD/MainUI/UpperButtons/EvolveButton"); }
    static Vector2 FreeFood() {
        return ScreenPointOf("HUD/MainUI/FoodMenu/Food" + std::to_string(content::layout::kFreeFoodSlot));
    }
    static Vector2 PricedFood() {
        return ScreenPointOf("HUD/MainUI/FoodMenu/Food" + std::to_string(1 - content::layout::kFreeFoodSlot));
    }
    static bool MenuOpen() { return ActiveObject("HUD/MainUI/FoodMenu"); }

    void Touch(Vector2 at) { TapAt(at); }
    // Drags from `from`, holds over the pet until its walk is over, and lets go there.
    void DragFoodToPet(Vector2 from, int holdFrames = 90) {
        Input::InjectPointerDown(0, from);
        Step(1);
        Input::InjectPointerMove(0, {from.x, from.y + 30.0f});
        Step(1);
        afterDragStart_ = Inventory::GetCoinCount();
        for (int i = 0; i < holdFrames; ++i) {
            Input::InjectPointerMove(0, PetOnScreen());
            Step(1);
        }
        Input::InjectPointerUp(0, PetOnScreen());
        Step(1);
    }
    int StickersOut(eSticker kind) const {
        int n = 0;
        for (auto* s : engine::FindObjectsOfType<StickerParticle>())
            if (s->type == kind) ++n;
        return n;
    }
    static bool ButtonLit() {
        return engine::GameObject::Find("HUD/MainUI/UpperButtons/EvolveButton")
            ->GetComponent<engine::Button>()
            ->interactable();
    }
    static bool BodyShown(eAxolotlAge age) {
        return ExperienceBehaviour::instance->stage.bodies[static_cast<std::size_t>(age)]->activeInHierarchy();
    }

    DateTime now_{2026, 3, 5, 12, 0, 0, engine::DateTimeKind::Local};
    int afterDragStart_ = -1;
};

TEST_F(CareRoadTest, FeedCollectEvolveAndContinueAfterARestart) {
    Boot();
    PlayerPrefs::SetString(TutorialManager::firstTutorialKey, "DONE");
    AxolotlEvolution::SetAge(static_cast<int>(eAxolotlAge::BABY));
    AxolotlEvolution::SetExp(19.0f);
    DateEvents::UpdateDatePair(HungerTimer::timerString, now_.AddSeconds(-2000));
    Inventory::AddCoins(10);
    StartScene();
    const float hungry = AxolotlStats::GetStat(eAxolotlStat::FOOD);
    ASSERT_NEAR(hungry, 100.0f - 1700.0f / 33.0f, 0.01f);
    EXPECT_FALSE(ButtonLit());

    // The food button opens the menu.
    Touch(FoodButton());
    ASSERT_TRUE(MenuOpen());

    // The price goes at the drag's start; the pet eats when the food is let go over it.
    DragFoodToPet(PricedFood());
    EXPECT_EQ(afterDragStart_, 10 - foodPrice);
    EXPECT_EQ(Inventory::GetCoinCount(), 10 - foodPrice);
    const float fed = AxolotlStats::GetStat(eAxolotlStat::FOOD);
    EXPECT_NEAR(fed, hungry + 18.0f, 0.01f);
    EXPECT_EQ(DateEvents::GetDate(HungerTimer::timerString), now_.AddSeconds(-2000 + 18 * 33));
    EXPECT_EQ(StickersOut(eSticker::Experience), 1);
    EXPECT_FLOAT_EQ(AxolotlEvolution::GetExp(), 19.0f);

    // The sticker collects itself and its flight adds the point, which is saved.
    ASSERT_TRUE(StepUntil([] { return AxolotlEvolution::GetExp() >= 20.0f; }, 60 * 9));
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(AxolotlEvolution::expDataName, 0.0f), 20.0f);
    EXPECT_TRUE(ButtonLit());
    EXPECT_TRUE(ExperienceBehaviour::isExperienceComplete);
    EXPECT_FALSE(ExperienceBehaviour::canAdd);
    const int balance = Inventory::GetCoinCount();

    // Restart with the button lit: the evolution is still to be done.
    RestartGame();
    EXPECT_TRUE(ButtonLit());
    EXPECT_NEAR(AxolotlStats::GetStat(eAxolotlStat::FOOD), fed, 0.01f);
    EXPECT_EQ(Inventory::GetCoinCount(), balance);

    Touch(EvolveButton());
    ASSERT_TRUE(ExperienceBehaviour::instance->isEvolving);
    StepSeconds(1.0); // the walk to the centre
    for (int i = 0; i < ExperienceBehaviour::tapsToEvolve; ++i) {
        EXPECT_EQ(AxolotlEvolution::GetAge(), static_cast<int>(eAxolotlAge::BABY));
        Touch(PetOnScreen());
        EXPECT_EQ(ExperienceBehaviour::instance->timesTapped, i + 1);
    }
    // The reveal: 0.1 s, 1 s and 1.3 s, then the age goes up and is saved.
    StepSeconds(2.6);
    EXPECT_EQ(AxolotlEvolution::GetAge(), static_cast<int>(eAxolotlAge::CHILD));
    EXPECT_EQ(PlayerPrefs::GetInt(AxolotlEvolution::dataName, -1), static_cast<int>(eAxolotlAge::CHILD));
    EXPECT_FALSE(ButtonLit());
    EXPECT_TRUE(ExperienceBehaviour::canAdd);
    EXPECT_EQ(PlayerPrefs::GetInt(ExperienceBehaviour::xpAdKey, 0), 1);

    // A new process on the same data continues with the same needs, balance, age and experience.
    const float foodNow = AxolotlStats::GetStat(eAxolotlStat::FOOD);
    const int coinsNow = Inventory::GetCoinCount();
    RestartGame();
    EXPECT_NEAR(AxolotlStats::GetStat(eAxolotlStat::FOOD), foodNow, 0.01f);
    EXPECT_EQ(Inventory::GetCoinCount(), coinsNow);
    EXPECT_EQ(AxolotlEvolution::GetAge(), static_cast<int>(eAxolotlAge::CHILD));
    EXPECT_FLOAT_EQ(AxolotlEvolution::GetExp(), 20.0f);
    EXPECT_FALSE(ButtonLit());
    EXPECT_TRUE(ExperienceBehaviour::canAdd);
}

TEST_F(CareRoadTest, AFoodTheWalletCannotPayStaysInItsSlot) {
    Boot();
    PlayerPrefs::SetString(TutorialManager::firstTutorialKey, "DONE");
    AxolotlEvolution::SetAge(static_cast<int>(eAxolotlAge::BABY));
    DateEvents::UpdateDatePair(HungerTimer::timerString, now_.AddSeconds(-2000));
    Inventory::AddCoins(foodPrice - 1);
    StartScene();
    const float hungry = AxolotlStats::GetStat(eAxolotlStat::FOOD);
    Touch(FoodButton());
    engine::LogCapture logs;
    DragFoodToPet(PricedFood(), 10);
    EXPECT_EQ(Inventory::GetCoinCount(), foodPrice - 1);
    EXPECT_FLOAT_EQ(AxolotlStats::GetStat(eAxolotlStat::FOOD), hungry);
    EXPECT_TRUE(logs.Contains("DONT HAVE MONEY YOU POOR SOUL"));
}

TEST_F(CareRoadTest, ASecondFingerOnTheInterfaceEndsTheDragInTheSlot) {
    Boot();
    PlayerPrefs::SetString(TutorialManager::firstTutorialKey, "DONE");
    AxolotlEvolution::SetAge(static_cast<int>(eAxolotlAge::BABY));
    DateEvents::UpdateDatePair(HungerTimer::timerString, now_.AddSeconds(-2000));
    Inventory::AddCoins(foodPrice);
    StartScene();
    const float hungry = AxolotlStats::GetStat(eAxolotlStat::FOOD);
    Touch(FoodButton());
    const std::string priced = std::to_string(1 - content::layout::kFreeFoodSlot);
    auto* food = engine::GameObject::Find("HUD/MainUI/FoodMenu/Food" + priced);
    const engine::Vector3 slot = engine::GameObject::Find("HUD/MainUI/FoodMenu/Slot" + priced)->transform()->position();
    const Vector2 foodButton = FoodButton();
    Input::InjectPointerDown(0, PricedFood());
    Step(1);
    Input::InjectPointerMove(0, PetOnScreen());
    Step(1);
    EXPECT_NE(food->transform()->position(), slot);
    // A second finger lands on the food button; the next move ends the drag where the food was,
    // over the pet: one meal.
    Input::InjectPointerDown(1, foodButton);
    Step(1);
    Input::InjectPointerMove(0, PetOnScreen() + Vector2{5.0f, 0.0f});
    Step(1);
    EXPECT_EQ(food->transform()->position(), slot);
    EXPECT_NEAR(AxolotlStats::GetStat(eAxolotlStat::FOOD), hungry + 18.0f, 0.01f);
    // The rest of that drag is ignored: no second meal, however often it moves or ends over the pet.
    for (int i = 0; i < 5; ++i) {
        Input::InjectPointerMove(0, PetOnScreen() + Vector2{static_cast<float>(i), 0.0f});
        Step(1);
    }
    Input::InjectPointerUp(0, PetOnScreen());
    Input::InjectPointerUp(1, foodButton);
    Step(2);
    EXPECT_EQ(food->transform()->position(), slot);
    EXPECT_EQ(StickersOut(eSticker::Experience), 1);
    EXPECT_NEAR(AxolotlStats::GetStat(eAxolotlStat::FOOD), hungry + 18.0f, 0.01f);
}

TEST_F(CareRoadTest, AnEggHatchesAfterTenTaps) {
    Boot();
    PlayerPrefs::SetString(TutorialManager::firstTutorialKey, "DONE");
    AxolotlEvolution::SetAge(static_cast<int>(eAxolotlAge::EGG));
    // A hatch cut short starts over.
    AxolotlEvolution::SetExp(3.0f);
    PlayerPrefs::SetInt(ExperienceBehaviour::newEggKey, 1);
    StartScene();
    EXPECT_FLOAT_EQ(AxolotlEvolution::GetExp(), 0.0f);
    EXPECT_TRUE(BodyShown(eAxolotlAge::EGG));
    for (int i = 0; i < ExperienceBehaviour::tapsToEvolve; ++i) Touch(PetOnScreen());
    EXPECT_FLOAT_EQ(AxolotlEvolution::GetExp(), 5.0f);
    // An eleventh tap before the reveal is ignored.
    Touch(PetOnScreen());
    EXPECT_FLOAT_EQ(AxolotlEvolution::GetExp(), 5.0f);
    StepSeconds(2.6);
    EXPECT_EQ(AxolotlEvolution::GetAge(), static_cast<int>(eAxolotlAge::BABY));
    EXPECT_EQ(PlayerPrefs::GetInt(ExperienceBehaviour::newEggKey, -1), 0);
    EXPECT_TRUE(BodyShown(eAxolotlAge::BABY));
    // A hatched baby starts with every need at 10.
    EXPECT_FLOAT_EQ(AxolotlStats::GetStat(eAxolotlStat::LOVE), 10.0f);
    EXPECT_FLOAT_EQ(AxolotlStats::GetStat(eAxolotlStat::FOOD), 10.0f);
}

TEST_F(CareRoadTest, TutorialFeedsRefillMoreAndStepTheTutorial) {
    Boot();
    StartScene();
    // The first tutorial at its feeding step.
    FirstTutorial::Play(eTutorialStep::FEED_TUTORIAL);
    Step(2);
    auto* dialog = engine::GameObject::Find("TutorialCanvas/FirstTutorial/PopUp/Dialog");
    auto* arrow =
        engine::GameObject::Find("TutorialCanvas")->transform()->Find("FirstTutorial/SignalArrow")->gameObject();
    ASSERT_NE(dialog, nullptr);
    Touch(FoodButton());
    ASSERT_TRUE(MenuOpen());
    // The first feed moves to the wait for the bar (the dialog closes), the second to no step,
    // the third to the bar (the arrow shows).
    struct Feed {
        bool dialogAfter;
        bool arrowAfter;
    };
    const Feed feeds[] = {{false, false}, {true, false}, {true, true}};
    float level = AxolotlStats::GetStat(eAxolotlStat::FOOD);
    for (const Feed& f : feeds) {
        dialog->SetActive(true);
        arrow->SetActive(false);
        DragFoodToPet(FreeFood(), 60);
        StepSeconds(1.5);
        EXPECT_EQ(dialog->activeSelf(), f.dialogAfter);
        EXPECT_EQ(arrow->activeSelf(), f.arrowAfter);
        EXPECT_NEAR(AxolotlStats::GetStat(eAxolotlStat::FOOD), std::min(100.0f, level + 34.0f), 0.5f);
        level = AxolotlStats::GetStat(eAxolotlStat::FOOD);
    }
    // A free food costs nothing.
    EXPECT_EQ(Inventory::GetCoinCount(), 0);
}

TEST_F(CareRoadTest, AFoodDroppedOnAFullPetOnlyClosesFeeding) {
    Boot();
    PlayerPrefs::SetString(TutorialManager::firstTutorialKey, "DONE");
    AxolotlEvolution::SetAge(static_cast<int>(eAxolotlAge::BABY));
    DateEvents::UpdateDatePair(HungerTimer::timerString, now_);
    Inventory::AddCoins(foodPrice);
    StartScene();
    Touch(FoodButton());
    ASSERT_TRUE(MenuOpen());
    DragFoodToPet(PricedFood(), 10);
    // The paid price is not refunded; no sticker pops out; the menu closes.
    EXPECT_EQ(Inventory::GetCoinCount(), 0);
    EXPECT_EQ(StickersOut(eSticker::Experience), 0);
    EXPECT_FLOAT_EQ(AxolotlStats::GetStat(eAxolotlStat::FOOD), 100.0f);
    EXPECT_FALSE(MenuOpen());
}

} // namespace
} // namespace game
