// A new player from the first frame: the splash, the tap that lets the aquarium in, the care
// interface, and a restart on the same data folder that finds the same pet.
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

#include "framework/Core/Quen.h"

#include "game/Audio/AudioManager.h"
#include "game/Currency/Inventory.h"
#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Gacha/GashaponManager.h"
#include "game/Habitat/HabitatItemController.h"
#include "game/Needs/LoveTimer.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Pet/PetBehaviour.h"
#include "game/Pet/SpriteController.h"
#include "game/Pet/eAxolotlAge.h"
#include "game/Release/BFDNewSticker.h"
#include "game/Release/SerpentPath.h"
#include "game/Text/LanguageWizard.h"
#include "game/Tutorial/AnimatedGameText.h"
#include "game/Tutorial/FirstTutorial.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Types/eAxolType.h"

#include "content/scenes/MainScene.h"
#include "content/scenes/MainSceneLayout.h"
#include "content/scenes/RegisterScenes.h"
#include "content/scenes/SplashScene.h"

#include "support/MainSceneFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::GameObject;
using engine::SceneManager;
using engine::Vector2;

class PlayThroughTest : public engine::test::MainSceneFixture {};

TEST_F(PlayThroughTest, NewPlayerTapsThroughTheSplashIntoTheAquarium) {
    ThroughTheSplash();

    // Only the main scene is left, with the pet and its care interface.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), content::MainScene::kName);
    ASSERT_TRUE(game::PetBehaviour::instance);
    ASSERT_TRUE(game::SpriteController::instance);
    ASSERT_TRUE(game::AudioManager::instance);
    ASSERT_NE(fw::Quen::Instance(), nullptr); // the framework's root came with the splash and stays
    EXPECT_NE(fw::Quen::TimeManager(), nullptr);
    EXPECT_EQ(game::AudioManager::instance->Clips.size(), static_cast<std::size_t>(game::eSoundClipsCount));
    for (const char* button : {"HUD/MainUI/LowerButtons/LoveButton", "HUD/MainUI/LowerButtons/FoodButton",
                               "HUD/MainUI/LowerButtons/ShowerButton", "HUD/MainUI/LowerButtons/SleepButton",
                               "HUD/MainUI/UpperButtons/BookButton"}) {
        GameObject* go = GameObject::Find(button);
        ASSERT_NE(go, nullptr) << button;
        EXPECT_NE(go->GetComponent<engine::Button>(), nullptr) << button;
    }
    // The splash's canvas faded out and passes taps through to the aquarium.
    EXPECT_EQ(GameObject::Find("SplashCanvas"), nullptr);

    // A first run starts with the tutorial's pet: a pink adult at the child's threshold.
    EXPECT_EQ(game::AxolotlEvolution::GetAge(), static_cast<int>(game::eAxolotlAge::ADULT));
    EXPECT_EQ(game::AxolotlEvolution::GetAxolotlIdentifier(), static_cast<int>(game::eAxolType::Pink_Simple));
    EXPECT_TRUE(Stored(game::AxolotlEvolution::dataName));
    EXPECT_TRUE(Stored(game::AxolotlEvolution::expDataName));

    // The first tutorial opens with its welcome and leads to petting.
    using Row = game::Game::rowIds;
    ASSERT_TRUE(StepUntil([] { return Shows(Row::tutorial_1); }, 120));
    TapToContinue();
    ASSERT_TRUE(StepUntil([] { return Shows(Row::tutorial_2); }, 60));
    TapToContinue();
    ASSERT_TRUE(StepUntil([] { return Shows(Row::tutorial_3); }, 60));
    EXPECT_TRUE(GameObject::Find("TutorialHand") != nullptr);

    // Petting: the love button, then a finger held on the pet until love is full.
    TapAt(ScreenPointOf("HUD/MainUI/LowerButtons/LoveButton"));
    StepSeconds(0.6);
    const Vector2 pet = PetOnScreen();
    EXPECT_TRUE(pet.x > 0.f && pet.x < 540.f && pet.y > 0.f && pet.y < 960.f);
    Press(pet);
    ASSERT_TRUE(StepUntil([] { return Shows(Row::tutorial_4); }, 60 * 10));
    Lift(pet);
    Step(2);
    EXPECT_FLOAT_EQ(game::AxolotlStats::GetStat(game::eAxolotlStat::LOVE), 100.f);
    EXPECT_FLOAT_EQ(GameObject::Find("HUD/MainUI/LowerButtons/LoveButton/LoveButtonRing")
                        ->GetComponent<engine::Image>()
                        ->fillAmount,
                    1.f);
    EXPECT_TRUE(Stored("LoveTimerStart"));
    EXPECT_TRUE(Stored(game::AxolotlStats::KeyOf(game::eAxolotlStat::LOVE)));
    EXPECT_FALSE(Stored("FIRST_TUTORIAL_"));

    // Feeding: the food button opens the menu; foods dragged onto the pet fill hunger.
    TapAt(ScreenPointOf("HUD/MainUI/LowerButtons/FoodButton"));
    Step(5);
    ASSERT_NE(GameObject::Find("HUD/MainUI/FoodMenu"), nullptr);
    const Vector2 food = ScreenPointOf("HUD/MainUI/FoodMenu/Food0");
    for (int i = 0; i < 3 && !Shows(Row::tutorial_5); ++i) {
        DragToPet(food);
        StepSeconds(1.5);
    }
    ASSERT_TRUE(StepUntil([] { return Shows(Row::tutorial_5); }, 60 * 5));
    EXPECT_GT(game::AxolotlStats::GetStat(game::eAxolotlStat::FOOD), 0.f);
    EXPECT_TRUE(Stored("HungerTimeStart"));
    TapToContinue();
    ASSERT_TRUE(StepUntil([] { return Shows(Row::tutorial_6); }, 60));
    TapToContinue();
    // The gunk arrives, then the shower's turn.
    ASSERT_TRUE(StepUntil([] { return Shows(Row::tutorial_7); }, 60 * 6));

    // The shower: its button, then a finger held over the pet while the drops wash the gunk off.
    TapAt(ScreenPointOf("HUD/MainUI/LowerButtons/ShowerButton"));
    StepSeconds(1);
    const Vector2 over = PetOnScreen();
    Press(over);
    ASSERT_TRUE(StepUntil([] { return game::AxolotlStats::GetStat(game::eAxolotlStat::CLEAN) >= 100.f; }, 60 * 12));
    Lift(over);
    StepSeconds(4);
    EXPECT_TRUE(Stored("CleanTimerStart"));

    // The stickers the care gave collect themselves into experience until the evolve button lights.
    auto* evolve = GameObject::Find("HUD/MainUI/UpperButtons/EvolveButton")->GetComponent<engine::Button>();
    ASSERT_TRUE(StepUntil([&] { return evolve->interactable(); }, 60 * 20)) << game::AxolotlEvolution::GetExp();
    EXPECT_GE(game::AxolotlEvolution::GetExp(), 40.f);
    EXPECT_TRUE(Stored(game::AxolotlEvolution::expDataName));

    // The evolve button asks for the taps on the pet.
    TapAt(ScreenPointOf("HUD/MainUI/UpperButtons/EvolveButton"));
    ASSERT_TRUE(StepUntil([] { return Shows(Row::tutorial_8); }, 60 * 3));

    // Ten taps release the adult: the serpent path opens on its node and pays the first reward.
    const int released = game::AxolotlEvolution::GetAxolotlIdentifier();
    const int coinsBefore = game::Inventory::GoldCount();
    for (int i = 0; i < game::ExperienceBehaviour::tapsToEvolve; ++i) {
        TapAt(PetOnScreen());
        Step(3);
    }
    ASSERT_TRUE(StepUntil([] { return ActiveObject("ReleaseCanvas/SerpentPath"); }, 60 * 5));
    auto* path = GameObject::Find("ReleaseCanvas/SerpentPath")->GetComponent<game::SerpentPath>();
    ASSERT_TRUE(StepUntil([&] { return path->canClose; }, 60 * 5));
    EXPECT_EQ(game::SerpentPath::GetTotalPath(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::SerpentPath::FirstPathKey + "0", -1), released);
    // The first release's roll of 0 gives the first decoration, which the card shows and the
    // tank now holds.
    EXPECT_EQ(game::Inventory::GoldCount(), coinsBefore);
    EXPECT_TRUE(Stored(game::HabitatItemController::Key(0, 0)));
    EXPECT_TRUE(ActiveObject("ReleaseCanvas/SerpentPath/NewItem"));
    ASSERT_TRUE(ActiveObject("Decorations/Decoration0"));
    auto* decoration = GameObject::Find("Decorations/Decoration0")->GetComponent<engine::SpriteRenderer>();
    auto* card = GameObject::Find("ReleaseCanvas/SerpentPath/NewItem")->GetComponent<game::BFDNewSticker>();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->itemDisplay);
    EXPECT_EQ(card->itemDisplay->sprite, decoration->sprite);
    EXPECT_FALSE(ActiveObject("Decorations/Decoration1"));
    // A decoration's card names no amount.
    EXPECT_EQ(GameObject::Find("ReleaseCanvas/SerpentPath/NewItem/Amount")->GetComponent<engine::TextLabel>()->text,
              "");
    EXPECT_EQ(game::AxolotlEvolution::GetAge(), static_cast<int>(game::eAxolotlAge::EGG));
    const int eggType = game::AxolotlEvolution::GetAxolotlIdentifier();
    EXPECT_NE(eggType, 0);

    // Leaving the path opens the egg gacha, with the hand on its crank.
    TapAt(ScreenPointOf("ReleaseCanvas/SerpentPath/Exit"));
    ASSERT_TRUE(StepUntil([] { return ActiveObject("GachaCanvas/EggGacha"); }, 60 * 2));
    EXPECT_FALSE(ActiveObject("ReleaseCanvas/SerpentPath"));
    EXPECT_FALSE(ActiveObject("ReleaseCanvas/Release"));
    EXPECT_TRUE(ActiveObject("TutorialCanvas/FirstTutorial/GachaHand"));
    TapAt(ScreenPointOf("GachaCanvas/EggGacha/Turn"));
    ASSERT_TRUE(StepUntil([] { return ActiveObject("GachaCanvas/EggGacha/TakeEgg"); }, 60 * 5));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::GashaponManager::getNewEggKey, 0), 1);
    EXPECT_FALSE(ActiveObject("GachaCanvas/EggGacha/Retry")); // the tutorial's egg is not drawn again
    EXPECT_FALSE(ActiveObject("TutorialCanvas/FirstTutorial/GachaHand"));
    // The drawn type's egg shows in the machine and on the pet.
    EXPECT_NE(GameObject::Find("GachaCanvas/EggGacha/Egg")->GetComponent<engine::Image>()->sprite, nullptr);
    EXPECT_NE(game::ExperienceBehaviour::instance->stage.EggRenderer->sprite, nullptr);
    EXPECT_NE(GameObject::Find("GachaCanvas/EggGacha/Shuffled0")->GetComponent<engine::Image>()->sprite, nullptr);
    TapAt(ScreenPointOf("GachaCanvas/EggGacha/TakeEgg"));
    ASSERT_TRUE(StepUntil([] { return Shows(Row::tutorial_11); }, 60 * 3));
    ASSERT_TRUE(StepUntil([] { return !ActiveObject("GachaCanvas/EggGacha"); }, 60 * 3));
    TapToContinue();
    Step(5);

    // Ten taps on the egg hatch it; the reveal lifts and the last line ends the tutorial.
    for (int i = 0; i < game::ExperienceBehaviour::tapsToEvolve; ++i) {
        TapAt(PetOnScreen());
        Step(3);
    }
    ASSERT_TRUE(StepUntil([] { return ActiveObject("RevealCanvas/Reveal"); }, 60 * 2));
    ASSERT_TRUE(StepUntil([] { return game::AxolotlEvolution::GetAge() == static_cast<int>(game::eAxolotlAge::BABY); },
                          60 * 5));
    ASSERT_TRUE(StepUntil([] { return Shows(Row::tutorial_12); }, 60 * 3));
    StepSeconds(4);
    for (int i = 0; i < 6 && (ActiveObject("RevealCanvas/Reveal") || !Stored("FIRST_TUTORIAL_")); ++i) {
        TapAt(PetOnScreen());
        StepSeconds(1);
    }
    EXPECT_FALSE(ActiveObject("RevealCanvas/Reveal"));
    EXPECT_FALSE(game::ExperienceBehaviour::instance->isEvolving);
    EXPECT_EQ(engine::PlayerPrefs::GetString("FIRST_TUTORIAL_", ""), "DONE");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::FirstTutorial::tutorialFinishedKey, 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::GashaponManager::getNewEggKey, -1), 0);
    EXPECT_EQ(game::Inventory::GoldCount(), coinsBefore + game::FirstTutorial::finishCoins);
    EXPECT_EQ(game::AxolotlEvolution::GetAxolotlIdentifier(), eggType);
    EXPECT_TRUE(ActiveObject("HUD/MainUI"));

    // A restart on the same store finds the baby, with no tutorial.
    Restart();
    ThroughTheSplash();
    EXPECT_EQ(game::AxolotlEvolution::GetAge(), static_cast<int>(game::eAxolotlAge::BABY));
    EXPECT_EQ(game::AxolotlEvolution::GetAxolotlIdentifier(), eggType);
    EXPECT_EQ(game::SerpentPath::GetTotalPath(), 1);
    EXPECT_FALSE(GameObject::Find("TutorialCanvas/FirstTutorial"));
}

TEST_F(PlayThroughTest, RestartAfterTheFirstTutorialFindsTheSamePet) {
    ThroughTheSplash();
    // What the first tutorial's end and the growth leave in the store.
    engine::PlayerPrefs::SetString("FIRST_TUTORIAL_", "DONE");
    game::AxolotlEvolution::SetAxolotlIdentifier(7);
    game::AxolotlEvolution::SetExp(3.f);
    game::AxolotlStats::SetStat(game::eAxolotlStat::SLEEP, 64.f);
    const int age = game::AxolotlEvolution::GetAge();

    Restart();
    ThroughTheSplash();
    EXPECT_EQ(game::AxolotlEvolution::GetAxolotlIdentifier(), 7);
    EXPECT_FLOAT_EQ(game::AxolotlEvolution::GetExp(), 3.f);
    EXPECT_EQ(game::AxolotlEvolution::GetAge(), age);
    EXPECT_NEAR(game::AxolotlStats::GetStat(game::eAxolotlStat::SLEEP), 64.f, 1.f);
    // No tutorial this time.
    EXPECT_FALSE(GameObject::Find("TutorialCanvas/FirstTutorial"));
}

// A release whose egg was never shown (the app closed on the serpent path) reopens the gacha;
// after the tutorial the egg can be drawn again for coins before it is taken and hatched.
TEST_F(PlayThroughTest, EggNeverShownReopensTheGachaAndHatchesAfterARedraw) {
    ThroughTheSplash();
    engine::PlayerPrefs::SetString("FIRST_TUTORIAL_", "DONE");
    engine::PlayerPrefs::SetInt(game::SerpentPath::TotalPathKey, 1);
    game::AxolotlEvolution::SetAge(static_cast<int>(game::eAxolotlAge::EGG));
    game::AxolotlEvolution::SetExp(0.f);
    engine::PlayerPrefs::SetInt(game::GashaponManager::getNewEggKey, 0);
    game::Inventory::AddCoins(150);
    const int coins = game::Inventory::GoldCount();

    Restart();
    ThroughTheSplash();
    ASSERT_TRUE(StepUntil([] { return ActiveObject("GachaCanvas/EggGacha"); }, 60));
    TapAt(ScreenPointOf("GachaCanvas/EggGacha/Turn"));
    ASSERT_TRUE(StepUntil([] { return ActiveObject("GachaCanvas/EggGacha/Retry"); }, 60 * 5));
    TapAt(ScreenPointOf("GachaCanvas/EggGacha/Retry"));
    EXPECT_EQ(game::Inventory::GoldCount(), coins - 100);
    ASSERT_TRUE(StepUntil([] { return !ActiveObject("GachaCanvas/EggGacha/TakeEgg"); }, 60 * 2));
    ASSERT_TRUE(StepUntil([] { return ActiveObject("GachaCanvas/EggGacha/TakeEgg"); }, 60 * 5));
    const int eggType = game::AxolotlEvolution::GetAxolotlIdentifier();
    TapAt(ScreenPointOf("GachaCanvas/EggGacha/TakeEgg"));
    ASSERT_TRUE(StepUntil([] { return !ActiveObject("GachaCanvas/EggGacha"); }, 60 * 3));

    for (int i = 0; i < game::ExperienceBehaviour::tapsToEvolve; ++i) {
        TapAt(PetOnScreen());
        Step(3);
    }
    ASSERT_TRUE(
        StepUntil([] { return game::AxolotlEvolution::GetAge() == static_cast<int>(game::eAxolotlAge::BABY); }, 60 * 5))
        << game::AxolotlEvolution::GetExp() << " taps " << game::ExperienceBehaviour::instance->timesTapped << " pet "
        << PetOnScreen().x << "," << PetOnScreen().y << " sub "
        << game::ExperienceBehaviour::instance->hasBabyActionSubscribed << " evo "
        << game::ExperienceBehaviour::instance->ableToAnimEvo;
    StepSeconds(4);
    TapAt(PetOnScreen());
    ASSERT_TRUE(StepUntil([] { return !ActiveObject("RevealCanvas/Reveal"); }, 60 * 2));
    EXPECT_EQ(game::AxolotlEvolution::GetAxolotlIdentifier(), eggType);
    EXPECT_TRUE(ActiveObject("HUD/MainUI"));
}

// The app closed during a hatching's reveal: the egg starts over and hatches with ten taps.
TEST_F(PlayThroughTest, EggClosedDuringItsRevealHatchesAfterARestart) {
    ThroughTheSplash();
    engine::PlayerPrefs::SetString("FIRST_TUTORIAL_", "DONE");
    game::AxolotlEvolution::SetAge(static_cast<int>(game::eAxolotlAge::EGG));
    game::AxolotlEvolution::SetExp(game::ExperienceBehaviour::ThresholdOf(static_cast<int>(game::eAxolotlAge::EGG)));
    engine::PlayerPrefs::SetInt(game::GashaponManager::getNewEggKey, 1);

    Restart();
    ThroughTheSplash();
    EXPECT_FALSE(ActiveObject("GachaCanvas/EggGacha"));
    EXPECT_FLOAT_EQ(game::AxolotlEvolution::GetExp(), 0.f);
    for (int i = 0; i < game::ExperienceBehaviour::tapsToEvolve; ++i) {
        TapAt(PetOnScreen());
        Step(3);
    }
    ASSERT_TRUE(
        StepUntil([] { return game::AxolotlEvolution::GetAge() == static_cast<int>(game::eAxolotlAge::BABY); }, 60 * 5))
        << game::AxolotlEvolution::GetExp();
}

TEST_F(PlayThroughTest, RestartDuringTheFirstTutorialStartsItOverWithAFreshPet) {
    ThroughTheSplash();
    game::AxolotlEvolution::SetExp(3.f);

    Restart();
    ThroughTheSplash();
    EXPECT_FLOAT_EQ(game::AxolotlEvolution::GetExp(),
                    static_cast<float>(
                        game::TutorialManager::tutorialThresholds[static_cast<std::size_t>(game::eAxolotlAge::CHILD)]));
    ASSERT_TRUE(StepUntil([] { return Shows(game::Game::rowIds::tutorial_1); }, 120));
}

} // namespace
