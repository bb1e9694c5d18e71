// The back key (Escape) on the main screen closes the one thing on top, in the game's order, and
// on the bare screen asks before leaving.
#include "engine/core/Application.h"

#include "framework/Core/Quen.h"
#include "framework/PopupManager/AlertPopup.h"
#include "framework/PopupManager/PopupNavigationController.h"

#include "game/Gacha/GashaponManager.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/eAxolotlAge.h"
#include "game/Release/SerpentPath.h"

#include "support/MainSceneFixture.h"

namespace {

using engine::PlayerPrefs;

class MainSceneBackKeyTest : public engine::test::MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        FinishedFirstTutorial();
    }
    static bool Asking() { return ActiveObject("ExitCanvas/ExitPopup"); }
};

TEST_F(MainSceneBackKeyTest, BareScreenAsksBeforeLeavingAndBackAgainHidesTheQuestion) {
    ThroughTheSplash();
    Back();
    EXPECT_TRUE(Asking());
    EXPECT_FALSE(engine::Application::isQuitting());
    Back();
    EXPECT_FALSE(Asking());

    // "No" keeps the player in the game, "Yes" leaves it.
    Back();
    Tap("ExitCanvas/ExitPopup/Card/No");
    EXPECT_FALSE(Asking());
    EXPECT_FALSE(engine::Application::isQuitting());
    Back();
    Tap("ExitCanvas/ExitPopup/Card/Yes");
    EXPECT_TRUE(engine::Application::isQuitting());
}

TEST_F(MainSceneBackKeyTest, BackWithTheFoodMenuOpenFinishesTheFeeding) {
    ThroughTheSplash();
    Tap("HUD/MainUI/LowerButtons/FoodButton");
    Step(5);
    ASSERT_TRUE(ActiveObject("HUD/MainUI/FoodMenu"));
    Back();
    EXPECT_FALSE(ActiveObject("HUD/MainUI/FoodMenu"));
    EXPECT_FALSE(Asking());
    Back();
    EXPECT_TRUE(Asking());
}

TEST_F(MainSceneBackKeyTest, BackOnTheNewEggScreenDoesNothing) {
    PlayerPrefs::SetInt(game::SerpentPath::TotalPathKey, 1);
    game::AxolotlEvolution::SetAge(static_cast<int>(game::eAxolotlAge::EGG));
    PlayerPrefs::SetInt(game::GashaponManager::getNewEggKey, 0);
    ThroughTheSplash();
    ASSERT_TRUE(StepUntil([] { return ActiveObject("GachaCanvas/EggGacha"); }, 60));
    Back();
    Back();
    EXPECT_TRUE(ActiveObject("GachaCanvas/EggGacha"));
    EXPECT_FALSE(Asking());
    EXPECT_FALSE(fw::Quen::PopUp()->IsAnyPopupOpen()); // nor the framework's own question
}

// A framework popup over the main screen takes the press first; the screen beneath keeps it.
TEST_F(MainSceneBackKeyTest, FrameworkPopupOverTheScreenClosesFirst) {
    ThroughTheSplash();
    auto* popups = fw::Quen::PopUp();
    ASSERT_NE(popups, nullptr);
    auto* alert = popups->GetPopup<fw::AlertPopup>();
    ASSERT_NE(alert, nullptr);
    popups->PushNavigationItem(alert);
    StepSeconds(1);
    ASSERT_TRUE(popups->IsAnyPopupOpen());
    Back();
    StepSeconds(1);
    EXPECT_FALSE(popups->IsAnyPopupOpen());
    EXPECT_FALSE(Asking());
    // The framework asks no question of its own over the main screen.
    Back();
    StepSeconds(1);
    EXPECT_FALSE(popups->IsAnyPopupOpen());
    EXPECT_TRUE(Asking());
}

// The testers' rate-prompt shortcut (space, with debug keys) never hides the interface while the
// scene has no rate prompt to show in its place.
// The scene now has its rating prompt: the shortcut's third press shows it over the interface.
TEST_F(MainSceneBackKeyTest, RatePromptShortcutShowsThePrompt) {
    engine::Application::SetDebugKeys(true);
    ThroughTheSplash();
    for (int i = 0; i < 6; ++i) {
        engine::Input::InjectKeyDown(engine::KeyCode::Space);
        Step();
        engine::Input::InjectKeyUp(engine::KeyCode::Space);
        Step();
    }
    EXPECT_TRUE(ActiveObject("RateCanvas/RateUs"));
    EXPECT_FALSE(ActiveObject("HUD/MainUI"));
}

} // namespace
