// The memory dance on the real main scene, by touches and swipes: its entry in the minigame menu
// starts it, the pet dances a sequence (swipes meanwhile do nothing), five right swipes step the
// streak bar and pay one coin sticker into the wallet, a wrong swipe is marked and keeps the
// streak, and the exit button or the back key end it without leaving a swipe handler behind.
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "game/Camera/CameraDrag.h"
#include "game/Currency/Inventory.h"
#include "game/Gacha/GashaponManager.h"
#include "game/Input/InputManager.h"
#include "game/MiniGames/MemoryDanceGame.h"
#include "game/MiniGames/MiniGameMenu.h"
#include "game/MiniGames/MinigameStreak.h"
#include "game/Release/SerpentPath.h"
#include "game/Text/LanguageWizard.h"
#include "game/Tutorial/TutorialManager.h"

#include "support/MainSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Vector2;
using game::MemoryDanceGame;
using Dir = MemoryDanceGame::eDirections;

class MemoryDancePlayThrough : public engine::test::MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        engine::Screen::SetResolution(540, 960);
        FinishedFirstTutorial();
        engine::PlayerPrefs::SetString(game::TutorialManager::axologTutorialKey, "DONE");
        engine::PlayerPrefs::SetInt(game::SerpentPath::TotalPathKey, 1);
        engine::PlayerPrefs::SetInt(game::GashaponManager::getNewEggKey, 0);
    }

    static bool Active(const std::string& path) { return ActiveObject(path); }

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
