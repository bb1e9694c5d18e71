// The minigames on the real main scene, by touches: the menu's button opens the circle over the
// pet, its bubble entry starts the bubble game, five bubbles tapped in a row pay one coin sticker
// that collects itself into the wallet, and the back key ends the game; the ball catch and the
// memory dance the same way from their entries.
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "game/Camera/CameraDrag.h"
#include "game/Currency/Inventory.h"
#include "game/DailyReward/Pearltle.h"
#include "game/Gacha/GashaponManager.h"
#include "game/Input/InputManager.h"
#include "game/MiniGames/BallMinigame.h"
#include "game/MiniGames/BallMinigame_CatchItem.h"
#include "game/MiniGames/Bubble.h"
#include "game/MiniGames/MemoryDanceGame.h"
#include "game/MiniGames/MiniGameMenu.h"
#include "game/MiniGames/MinigameBubble.h"
#include "game/MiniGames/MinigameStreak.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/eAxolotlAge.h"
#include "game/Release/SerpentPath.h"
#include "game/Text/LanguageWizard.h"
#include "game/Tutorial/TutorialManager.h"

#include "content/scenes/MainScene.h"
#include "content/scenes/RegisterScenes.h"
#include "content/scenes/SplashScene.h"

#include "support/MainSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::SceneManager;
using engine::Vector2;

class MinigamesPlayThrough : public engine::test::MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        engine::Screen::SetResolution(540, 960);
        FinishedFirstTutorial();
        engine::PlayerPrefs::SetString(game::TutorialManager::axologTutorialKey, "DONE");
        engine::PlayerPrefs::SetInt(game::SerpentPath::TotalPathKey, 1);
        engine::PlayerPrefs::SetInt(game::GashaponManager::getNewEggKey, 0);
    }

    static Vector2 OnScreen(engine::Vector3 world) { return ScreenPointOfWorld(world); }

    static bool Active(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        return go && go->activeInHierarchy();
    }

    // A rising bubble (or bomb) well inside the view, clear of the interface at the top and of
    // the chest slots and the trip button down the sides.
    static game::Bubble* VisibleBubble(bool bomb) {
        for (auto* b : engine::FindObjectsOfType<game::Bubble>()) {
            const float y = b->transform()->position().y;
            const float x = b->transform()->position().x;
            if (b->isBomb == bomb && b->canMove && y > -3.5f && y < 2.5f && x > -1.6f && x < 1.6f) return b;
        }
        return nullptr;
    }

    // Taps a bubble as it rises into view and waits for the pet to pop it.
    void PopOne(bool bomb = false) {
        game::Bubble* bubble = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (bubble = VisibleBubble(bomb)) != nullptr; }, 60 * 20));
        const int before = game::Bubble::itt;
        TapAt(OnScreen(bubble->transform()->position()));
        ASSERT_FALSE(bubble->canMove) << "the tap missed the bubble";
        ASSERT_TRUE(StepUntil([&] { return game::Bubble::itt != before || bomb; }, 60 * 3));
        StepSeconds(bomb ? 1.5 : 0.5);
    }
};

TEST_F(MinigamesPlayThrough, BubbleGamePaysACoinStickerForFiveInARowAndTheBackKeyEndsIt) {
    ThroughTheSplash();
    ASSERT_TRUE(game::MiniGameMenu::instance);
    EXPECT_FALSE(Active("MinigameMenuCanvas/MinigameMenu/Circle"));

    // The button opens the circle over the pet; it closes by itself after 3 s.
    TapAt(ScreenPointOf("HUD/MainUI/LowerButtons/MinigameButton"));
    EXPECT_TRUE(Active("MinigameMenuCanvas/MinigameMenu/Circle"));
    EXPECT_FALSE(game::MiniGameMenu::canOpen);
    StepSeconds(3.2);
    EXPECT_FALSE(Active("MinigameMenuCanvas/MinigameMenu/Circle"));
    EXPECT_TRUE(game::MiniGameMenu::canOpen);

    // Open again and start the bubble game from its entry.
    TapAt(ScreenPointOf("HUD/MainUI/LowerButtons/MinigameButton"));
    ASSERT_TRUE(Active("MinigameMenuCanvas/MinigameMenu/Circle/Bubbles"));
    TapAt(ScreenPointOf("MinigameMenuCanvas/MinigameMenu/Circle/Bubbles"));
    ASSERT_TRUE(game::MinigameBubble::onPlay);
    EXPECT_TRUE(Active("BubbleGame"));
    EXPECT_TRUE(Active("MinigameCanvas/BubblesScreen"));
    EXPECT_FALSE(Active("HUD/MainUI/LowerButtons"));
    EXPECT_FALSE(Active("HUD/MainUI/UpperButtons"));
    EXPECT_FALSE(Active("MinigameMenuCanvas/MinigameMenu"));
    EXPECT_TRUE(game::CameraDrag::Locked);
    EXPECT_FALSE(game::Pearltle::canOpen);

    // Five bubbles in a row: the bar steps up, the fifth pays one coin sticker.
    auto* fill = GameObject::Find("MinigameCanvas/BubblesScreen/StreakBar/Fill")->GetComponent<engine::Image>();
    const int coins = game::Inventory::GoldCount();
    const float bars[] = {0.16f, 0.368f, 0.577f, 0.784f};
    for (float bar : bars) {
        PopOne();
        EXPECT_FLOAT_EQ(fill->fillAmount, bar);
    }
    PopOne();
    EXPECT_EQ(game::Bubble::itt, 0);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.f);
    ASSERT_TRUE(StepUntil([&] { return game::Inventory::GoldCount() == coins + 1; }, 60 * 10))
        << game::Inventory::GoldCount();

    // A bomb after a pop empties the bar and the streak.
    PopOne();
    EXPECT_EQ(game::Bubble::itt, 1);
    PopOne(true);
    EXPECT_EQ(game::Bubble::itt, 0);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.f);
    PopOne();
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.16f);

    // The back key ends the game and brings the interface back; the streak stays.
    Back();
    EXPECT_FALSE(game::MinigameBubble::onPlay);
    EXPECT_FALSE(Active("BubbleGame"));
    EXPECT_FALSE(Active("MinigameCanvas"));
    EXPECT_TRUE(Active("HUD/MainUI/LowerButtons"));
    EXPECT_TRUE(Active("HUD/MainUI/UpperButtons"));
    EXPECT_TRUE(Active("MinigameMenuCanvas/MinigameMenu"));
    EXPECT_FALSE(Active("MinigameMenuCanvas/MinigameMenu/Circle"));
    EXPECT_FALSE(game::CameraDrag::Locked);
    EXPECT_TRUE(game::Pearltle::canOpen);
    EXPECT_EQ(game::Bubble::itt, 1);
    EXPECT_EQ(game::Inventory::GoldCount(), coins + 1);
}

TEST_F(MinigamesPlayThrough, BallCatchFollowsTapsAndPaysACoinStickerForFiveCatchesInARow) {
    ThroughTheSplash();
    TapAt(ScreenPointOf("HUD/MainUI/LowerButtons/MinigameButton"));
    ASSERT_TRUE(Active("MinigameMenuCanvas/MinigameMenu/Circle/Ball"));
    TapAt(ScreenPointOf("MinigameMenuCanvas/MinigameMenu/Circle/Ball"));
    ASSERT_TRUE(Active("BallGame"));
    EXPECT_TRUE(Active("MinigameCanvas/BallScreen"));
    EXPECT_FALSE(Active("HUD/MainUI/LowerButtons"));
    EXPECT_FALSE(Active("HUD/MainUI/UpperButtons"));
    EXPECT_EQ(game::BallMinigame::lineID, 1);
    auto* ballGame = GameObject::Find("BallGame")->GetComponent<game::BallMinigame>();
    ASSERT_TRUE(StepUntil([&] { return ballGame->canplay; }, 120));
    EXPECT_TRUE(game::CameraDrag::Locked);

    // Taps in open water on the left and right halves move the catcher; not past the edges.
    const Vector2 left{150.f, 600.f}, right{390.f, 600.f};
    TapAt(right);
    EXPECT_EQ(game::BallMinigame::lineID, 2);
    TapAt(right);
    EXPECT_EQ(game::BallMinigame::lineID, 2);
    TapAt(left);
    TapAt(left);
    EXPECT_EQ(game::BallMinigame::lineID, 0);
    TapAt(left);
    EXPECT_EQ(game::BallMinigame::lineID, 0);

    // Each ball shot, the catcher goes to its lane and waits for it: five catches pay a sticker.
    auto* fill = GameObject::Find("MinigameCanvas/BallScreen/StreakBar/Fill")->GetComponent<engine::Image>();
    const int coins = game::Inventory::GoldCount();
    int caught = 0;
    for (int guard = 0; caught < 5 && guard < 60 * 90; ++guard) {
        game::BallMinigame_CatchItem* next = nullptr;
        for (auto& item : ballGame->items) {
            auto* ball = item.Get();
            if (ball->gameObject()->activeSelf() && (!next || ball->startTime < next->startTime)) next = ball;
        }
        if (next && next->lineID != game::BallMinigame::lineID) {
            EXPECT_NE(next->lineID, -1);
            TapAt(next->lineID < game::BallMinigame::lineID ? left : right);
            continue;
        }
        const float lastEat = game::BallMinigame::lastEat;
        Step();
        if (game::BallMinigame::lastEat != lastEat) {
            ++caught;
            if (caught < 5) {
                EXPECT_FLOAT_EQ(fill->fillAmount, game::MinigameStreak::Fill(caught - 1));
                EXPECT_TRUE(Active("BallGame/Basket/Held" + std::to_string(caught - 1)));
            }
        }
    }
    ASSERT_EQ(caught, 5);
    EXPECT_EQ(game::BallMinigame_CatchItem::itt, 0);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.f);
    EXPECT_FALSE(Active("BallGame/Basket/Held0"));
    ASSERT_TRUE(StepUntil([&] { return game::Inventory::GoldCount() == coins + 1; }, 60 * 10))
        << game::Inventory::GoldCount();

    // The back key ends it.
    Back();
    EXPECT_FALSE(Active("BallGame"));
    EXPECT_FALSE(Active("MinigameCanvas"));
    EXPECT_TRUE(Active("HUD/MainUI/LowerButtons"));
    EXPECT_TRUE(Active("HUD/MainUI/UpperButtons"));
    EXPECT_TRUE(Active("MinigameMenuCanvas/MinigameMenu"));
    EXPECT_FALSE(game::CameraDrag::Locked);
}

// The memory dance, from its entry of the same menu: the pet dances a sequence (swipes meanwhile
// do nothing), five right swipes step the bar and pay a coin sticker, a wrong swipe is marked and
// keeps the streak, and the exit button or the back key end it without a swipe handler left.
class MemoryDancePlayThrough : public MinigamesPlayThrough {
protected:
    using Dir = game::MemoryDanceGame::eDirections;
    using MemoryDanceGame = game::MemoryDanceGame;

    MemoryDanceGame* OpenDance() {
        TapAt(ScreenPointOf("HUD/MainUI/LowerButtons/MinigameButton"));
        EXPECT_TRUE(Active("MinigameMenuCanvas/MinigameMenu/Circle/Dance"));
        TapAt(ScreenPointOf("MinigameMenuCanvas/MinigameMenu/Circle/Dance"));
        GameObject* screen = GameObject::Find("MinigameCanvas/DanceScreen");
        return screen && screen->activeInHierarchy() ? screen->GetComponent<MemoryDanceGame>() : nullptr;
    }

    // A quick stroke through open water, as a finger swipes.
    void Swipe(Dir direction) {
        const Vector2 from{270.f, 360.f};
        const Vector2 d = direction == Dir::Up     ? Vector2{0.f, 1.f}
                          : direction == Dir::Down ? Vector2{0.f, -1.f}
                          : direction == Dir::Left ? Vector2{-1.f, 0.f}
                                                   : Vector2{1.f, 0.f};
        engine::Input::InjectPointerDown(0, from);
        Step();
        for (int i = 1; i <= 6; ++i) {
            engine::Input::InjectPointerMove(0, from + d * (25.f * static_cast<float>(i)));
            Step();
        }
        engine::Input::InjectPointerUp(0, from + d * 150.f);
        Step();
    }

    static Dir Other(Dir d) { return static_cast<Dir>((static_cast<int>(d) + 1) % 4); }

    bool WaitForInput(MemoryDanceGame* game) {
        return StepUntil([game] { return game->inInputPhase(); }, 60 * 15);
    }

    static engine::Image* Fill() {
        return GameObject::Find("MinigameCanvas/DanceScreen/StreakBar/Fill")->GetComponent<engine::Image>();
    }
    static std::string Arrow(int i) { return "MinigameCanvas/DanceScreen/Steps/Arrow" + std::to_string(i); }
    static engine::Image* Marker(int i) {
        return GameObject::Find(Arrow(i) + "/Marker")->GetComponent<engine::Image>();
    }
    static float Angle(int i) { return GameObject::Find(Arrow(i))->transform()->localEulerAngles().z; }
};

TEST_F(MemoryDancePlayThrough, FiveRightSwipesStepTheBarAndPayOneCoinSticker) {
    ThroughTheSplash();
    MemoryDanceGame* game = OpenDance();
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(Active("HUD/MainUI/LowerButtons"));
    EXPECT_FALSE(Active("HUD/MainUI/UpperButtons"));
    EXPECT_FALSE(Active("MinigameMenuCanvas/MinigameMenu"));
    EXPECT_TRUE(game::CameraDrag::Locked);
    EXPECT_FALSE(game::MiniGameMenu::canOpen);
    ASSERT_EQ(game->currentRound.size(), 5u);
    const std::vector<Dir> sequence = game->currentRound;

    // The showing: the instruction, then each step's arrow turned its way; swipes do nothing.
    ASSERT_TRUE(StepUntil(
        [] {
            return TextOf("MinigameCanvas/DanceScreen/Instruction") ==
                   game::LanguageWizard::GetGameText(game::Game::rowIds::Minigame_Remember);
        },
        60 * 2));
    ASSERT_TRUE(StepUntil([] { return Active(Arrow(0)); }, 60 * 3));
    EXPECT_FLOAT_EQ(Angle(0), MemoryDanceGame::ArrowAngle(sequence[0]));
    Swipe(sequence[0]);
    EXPECT_EQ(game->round, 0);
    EXPECT_EQ(MemoryDanceGame::itt, 0);
    ASSERT_TRUE(StepUntil([] { return Active(Arrow(4)); }, 60 * 6));
    EXPECT_FLOAT_EQ(Angle(4), MemoryDanceGame::ArrowAngle(sequence[4]));

    // The input phase: the arrows hidden until each is answered.
    ASSERT_TRUE(WaitForInput(game));
    EXPECT_EQ(TextOf("MinigameCanvas/DanceScreen/Instruction"),
              game::LanguageWizard::GetGameText(game::Game::rowIds::Minigame_Swipe));
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Active(Arrow(i))) << i;
    const int coins = game::Inventory::GoldCount();
    for (int i = 0; i < 4; ++i) {
        Swipe(sequence[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(Active(Arrow(i)));
        EXPECT_EQ(Marker(i)->sprite, game->rightSprite);
        EXPECT_FLOAT_EQ(Fill()->fillAmount, game::MinigameStreak::Fill(i)) << i;
    }
    Swipe(sequence[4]);
    EXPECT_EQ(MemoryDanceGame::itt, 0);
    EXPECT_FLOAT_EQ(Fill()->fillAmount, 0.f);
    ASSERT_TRUE(StepUntil([&] { return game::Inventory::GoldCount() == coins + 1; }, 60 * 10))
        << game::Inventory::GoldCount();

    // The fifth swipe started a new turn with a new showing.
    EXPECT_EQ(game->round, 0);
    EXPECT_FALSE(game->inInputPhase());
    ASSERT_TRUE(WaitForInput(game));

    // The exit button ends it and gives the aquarium back.
    Tap("MinigameCanvas/DanceScreen/Exit");
    EXPECT_FALSE(Active("MinigameCanvas"));
    EXPECT_TRUE(Active("HUD/MainUI/LowerButtons"));
    EXPECT_TRUE(Active("HUD/MainUI/UpperButtons"));
    EXPECT_TRUE(Active("MinigameMenuCanvas/MinigameMenu"));
    EXPECT_FALSE(game::CameraDrag::Locked);
    EXPECT_TRUE(game::MiniGameMenu::canOpen);
    EXPECT_EQ(game::Inventory::GoldCount(), coins + 1);
}

TEST_F(MemoryDancePlayThrough, AWrongSwipeIsMarkedAndKeepsTheStreakWhichOutlivesTheGame) {
    ThroughTheSplash();
    MemoryDanceGame* game = OpenDance();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(WaitForInput(game));
    const std::vector<Dir> sequence = game->currentRound;

    Swipe(sequence[0]);
    EXPECT_EQ(MemoryDanceGame::itt, 1);
    EXPECT_FLOAT_EQ(Fill()->fillAmount, 0.16f);
    Swipe(Other(sequence[1]));
    EXPECT_TRUE(Active(Arrow(1)));
    EXPECT_EQ(Marker(1)->sprite, game->wrongSprite);
    EXPECT_FLOAT_EQ(Angle(1), 0.f);
    EXPECT_EQ(MemoryDanceGame::itt, 1);
    EXPECT_FLOAT_EQ(Fill()->fillAmount, 0.16f);
    EXPECT_EQ(game->round, 2);

    // The back key ends the game in its input phase; later swipes in the aquarium change nothing.
    Back();
    EXPECT_FALSE(Active("MinigameCanvas/DanceScreen"));
    EXPECT_TRUE(Active("HUD/MainUI/LowerButtons"));
    EXPECT_FALSE(game->inInputPhase());
    auto* input = engine::FindObjectOfType<game::InputManager>();
    ASSERT_NE(input, nullptr);
    EXPECT_FALSE(input->fourDirections.HasSubscribers());
    for (Dir d : {Dir::Up, Dir::Right, Dir::Down, Dir::Left}) Swipe(d);
    EXPECT_EQ(game->round, 2);
    EXPECT_EQ(MemoryDanceGame::itt, 1);
    StepSeconds(3.5); // the menu's own close timer runs out

    // The streak goes on in the next game.
    game = OpenDance();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(WaitForInput(game));
    Swipe(game->currentRound[0]);
    EXPECT_EQ(MemoryDanceGame::itt, 2);
    EXPECT_FLOAT_EQ(Fill()->fillAmount, 0.368f);
}

} // namespace
