// A round trip main scene -> snake minigame -> main scene on the real scenes, by touches: the
// main scene comes back whole (the same pet, its needs, the wallet with the snake's coins), every
// static event holds exactly the subscribers of the first load, and the singletons point at the
// new scene's objects.
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"

#include "framework/PopupManager/PopupNavigationController.h"

#include "game/Audio/AudioManager.h"
#include "game/Currency/Inventory.h"
#include "game/Evolution/ExperienceBehaviour.h"
#include "game/Gacha/GashaponManager.h"
#include "game/Interactions/FunBehaviour.h"
#include "game/MiniGames/MiniGameMenu.h"
#include "game/MiniGames/Snake/Coin.h"
#include "game/MiniGames/Snake/SnakePlayer.h"
#include "game/Needs/LoveTimer.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Pet/PetBehaviour.h"
#include "game/Pet/PetInput.h"
#include "game/Pet/eAxolotlAge.h"
#include "game/Release/SerpentPath.h"
#include "game/Store/QuenStoreManager.h"
#include "game/Text/LanguageWizard.h"
#include "game/Time/SongOfTime.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include "content/scenes/MainScene.h"
#include "content/scenes/RegisterScenes.h"
#include "content/scenes/SnakeScene.h"
#include "content/scenes/SplashScene.h"

#include "support/HeadlessFixture.h"
#include "support/MainSceneFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::SceneManager;
using engine::Vector2;

// Plays the main scene into the snake and back by taps, and compares process-wide state with a
// baseline taken after the first load. Listeners() counts the subscribers of the static events and
// Kept() copies the pet and wallet values. PlaySnakeAndComeBack() makes one whole trip and leaves
// the main scene active, so it can be called again at once. The test seeds its save before the
// splash, takes both baselines once, and checks them after each of two trips, so a leak or loss
// that builds up from trip to trip shows too.
class SnakeRoundTrip : public engine::test::MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        engine::Screen::SetResolution(540, 960);
        // A fixed starting moment keeps the time-based needs independent of the day the test runs.
        fakes().trustedClock->Set(engine::DateTime{2026, 6, 1, 9, 0, 0});
    }

    // Requiring a single loaded scene keeps this false while the old scene is still counted beside
    // the new one. No active scene also gives false.
    static bool Active(std::string_view name) {
        auto* active = SceneManager::GetActiveScene();
        return active && active->name() == name && SceneManager::sceneCount() == 1;
    }

    // Hides the fixture's function of the same name and adds 28 frames after it, so the baselines
    // are read from a main scene that has already been running.
    void ThroughTheSplash() {
        MainSceneFixture::ThroughTheSplash();
        Step(28);
    }

    // Who listens to each process-wide event.
    static std::vector<std::size_t> Listeners() {
        // The vectors are compared by position, so the order below must be the same on each call.
        // An index in a failure message counts the stat events first, then the single events in
        // the order they are pushed.
        std::vector<std::size_t> n;
        for (auto& e : game::AxolotlStats::StatEvents()) n.push_back(e.SubscriberCount());
        // Pointers, so that the live events are counted and not copies of them.
        for (auto* e : {&game::PetInput::TapInput(), &game::PetInput::DragInput(), &game::PetInput::DragEnterInput(),
                        &game::PetInput::PointerUpInput(), &game::PetInput::PointerEnterInput(),
                        &game::PetInput::PointerExitInput()})
            n.push_back(e->SubscriberCount());
        n.push_back(game::Inventory::CoinCountChanged().SubscriberCount());
        n.push_back(game::Inventory::GemCountChanged().SubscriberCount());
        n.push_back(game::FunBehaviour::FunChanged().SubscriberCount());
        n.push_back(game::AxolotlEvolution::ExpChange().SubscriberCount());
        n.push_back(game::ExperienceBehaviour::OnAvatarMode().SubscriberCount());
        n.push_back(game::ExperienceBehaviour::OnEvolution().SubscriberCount());
        n.push_back(game::SongOfTime::OnResume().SubscriberCount());
        n.push_back(game::LanguageWizard::LanguageChanged.SubscriberCount());
        n.push_back(game::QuenStore::QuenStoreManager::successCall().SubscriberCount());
        n.push_back(game::QuenStore::QuenStoreManager::failCall().SubscriberCount());
        n.push_back(fw::PopupNavigationController::OnAllPopupsClosed.SubscriberCount());
        n.push_back(fw::PopupNavigationController::OnAnyPopupOpened.SubscriberCount());
        // The scene manager's own events outlive any scene, so an object that forgot to
        // unsubscribe on unload would raise these counts.
        n.push_back(SceneManager::sceneLoaded.SubscriberCount());
        n.push_back(SceneManager::sceneUnloaded.SubscriberCount());
        n.push_back(SceneManager::activeSceneChanged.SubscriberCount());
        return n;
    }

    // A copy by value, so the numbers taken before a trip stay as they were while the scenes
    // change.
    struct Keep {
        int coins, gems, age, type;
        float exp, love, food, clean, sleep;
    };
    static Keep Kept() {
        using game::AxolotlStats;
        using game::eAxolotlStat;
        // Filled by position: the order must follow the fields of Keep, four ints and then five
        // floats. Two values of the same type swapped here would still compile.
        return {game::Inventory::GetCoinCount(),           game::Inventory::GetGemCount(),
                game::AxolotlEvolution::GetAge(),          game::AxolotlEvolution::GetAxolotlIdentifier(),
                game::AxolotlEvolution::GetExp(),          AxolotlStats::GetStat(eAxolotlStat::LOVE),
                AxolotlStats::GetStat(eAxolotlStat::FOOD), AxolotlStats::GetStat(eAxolotlStat::CLEAN),
                AxolotlStats::GetStat(eAxolotlStat::SLEEP)};
    }

    // Into the snake from a minigame entry, one coin taken, and back by the back button.
    void PlaySnakeAndComeBack() {
        // The minigame menu over the pet, and its snake entry.
        TapAt(ScreenPointOf("HUD/MainUI/LowerButtons/MinigameButton"));
        // The entry may not exist or may be inactive for some frames after the tap, so its place
        // on the screen is asked for only once it is active. The ASSERT macros return from the
        // function they stand in, which is why this helper has to be void.
        ASSERT_TRUE(StepUntil(
            [] {
                GameObject* entry = GameObject::Find("MinigameMenuCanvas/MinigameMenu/Circle/Snake");
                return entry && entry->activeInHierarchy();
            },
            60));
        EXPECT_FALSE(game::MiniGameMenu::canOpen); // open, so closed to a second opening
        TapAt(ScreenPointOf("MinigameMenuCanvas/MinigameMenu/Circle/Snake"));
        ASSERT_TRUE(StepUntil([] { return Active(content::SnakeScene::kName); }, 10));
        Step(2);
        // The HUD belongs to the main scene, so its absence shows that the scene was really
        // unloaded and not just covered.
        EXPECT_EQ(GameObject::Find("HUD"), nullptr);
        auto* player = GameObject::Find("SnakePlayer")->GetComponent<game::SnakePlayer>();
        auto* coin = GameObject::Find("Coins/Coin1")->GetComponent<game::Coin>();
        // A coin stays hidden for 10 to 20 seconds. At 60 frames a second this waits up to 1260
        // frames, or 21 seconds, one more than the longest wait.
        ASSERT_TRUE(StepUntil([&] { return !coin->isHidden; }, 60 * 21));
        // Stops the swimmer from moving by itself, so it stays where the coin is about to be put.
        player->mode = false;
        coin->transform()->SetPosition(player->transform()->position());
        // The wait above ended as soon as the coin appeared, and left alone it stays for eight
        // seconds. Hiding within five frames can therefore only mean that it was taken.
        ASSERT_TRUE(StepUntil([&] { return coin->isHidden; }, 5));

        TapAt(ScreenPointOf("SnakeCanvas/BackButton"));
        ASSERT_TRUE(StepUntil([] { return Active(content::MainScene::kName); }, 10));
        // Lets the new main scene run its first frames before the flag here and the caller's
        // snapshots are read.
        Step(30);
        // The flag is static and was false when the menu was left for the snake. It has to be true
        // again for the next trip to open the menu.
        EXPECT_TRUE(game::MiniGameMenu::canOpen);
    }
};

TEST_F(SnakeRoundTrip, MainSceneComesBackWholeWithTheSnakesCoins) {
    // The whole save is seeded before the splash, so the main scene loads with it already in
    // place.
    engine::PlayerPrefs::SetString(game::TutorialManager::firstTutorialKey, "DONE");
    engine::PlayerPrefs::SetString(game::TutorialManager::axologTutorialKey, "DONE");
    engine::PlayerPrefs::SetInt(game::SerpentPath::TotalPathKey, 1);
    engine::PlayerPrefs::SetInt(game::GashaponManager::getNewEggKey, 0);
    game::AxolotlEvolution::SetAge(static_cast<int>(game::eAxolotlAge::BABY));
    // Seven, like the 40 coins below, differs from zero, so a value lost on the way back would be
    // noticed.
    game::AxolotlEvolution::SetAxolotlIdentifier(7);
    game::Inventory::AddCoins(40);
    ThroughTheSplash();
    ASSERT_TRUE(game::PetBehaviour::instance);
    // Both baselines are taken once, after the first load, and are not refreshed between the
    // trips.
    const std::vector<std::size_t> listeners = Listeners();
    const Keep before = Kept();

    for (int trip = 1; trip <= 2; ++trip) {
        SCOPED_TRACE(trip);
        PlaySnakeAndComeBack();
        const Keep after = Kept();
        // The expected gain adds up because the baseline stays the same: starting from 40 coins,
        // the first trip ends at 45 and the second at 50.
        EXPECT_EQ(after.coins, before.coins + 5 * trip);
        // This key counts only the money taken in the snake, so it goes 5, then 10, whatever the
        // wallet held before.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(game::Coin::moneyKey, 0), 5 * trip);
        EXPECT_EQ(after.gems, before.gems);
        EXPECT_EQ(after.age, before.age);
        EXPECT_EQ(after.type, before.type);
        EXPECT_FLOAT_EQ(after.exp, before.exp);
        EXPECT_GE(after.love, before.love); // the worms only add fun
        // The needs run down while the trip lasts, so they are allowed a point of difference
        // instead of being compared exactly.
        EXPECT_NEAR(after.food, before.food, 1.f);
        EXPECT_NEAR(after.clean, before.clean, 1.f);
        EXPECT_NEAR(after.sleep, before.sleep, 1.f);

        // The same scene again: its singletons are the new objects, and nobody listens twice
        // nor is left behind from the snake.
        EXPECT_EQ(Listeners(), listeners);
        ASSERT_TRUE(game::PetBehaviour::instance);
        // A pointer that is merely set could still lead to the pet of the unloaded scene;
        // comparing its scene with the active one rules that out.
        EXPECT_EQ(game::PetBehaviour::instance->gameObject()->scene(), SceneManager::GetActiveScene());
        EXPECT_TRUE(game::AudioManager::instance);
        EXPECT_TRUE(game::LoveTimer::instance);
        EXPECT_TRUE(game::CanvasManager::instance);
        EXPECT_NE(GameObject::Find("HUD/MainUI/LowerButtons/LoveButton"), nullptr);
        EXPECT_EQ(GameObject::Find("SnakePlayer"), nullptr);
    }

    // The needs still run through the new scene's timers: a love refill reaches the stat.
    game::LoveTimer::AddValueOf(10);
    // The refill goes through the timer, so the scene gets two frames to carry it to the stat.
    Step(2);
    EXPECT_GE(game::AxolotlStats::GetStat(game::eAxolotlStat::LOVE), before.love);
}

} // namespace
