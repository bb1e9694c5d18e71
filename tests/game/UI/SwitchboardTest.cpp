/*
 * Checks which panels are shown as the player opens the book, presses back, is asked for a rating
 * or gains activity buttons, and how far a drag turns a page. The fixture wires a CanvasManager to
 * plain objects and adds a CloseApp that handles the back key. Tests either inject a real Escape
 * press or call OnBackKey directly, which also returns the action taken; both act on the same
 * panels, so what is open beforehand decides the outcome. The rating and activity tests also
 * depend on stored preferences, which they write before calling the manager. The page swipe cases
 * at the end need neither fixture nor scene.
 */
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/eAxolotlAge.h"
#include "game/Release/SerpentPath.h"
#include "game/Text/LanguageWizard.h"
#include "game/UI/Switchboard/CanvasManager.h"
#include "game/UI/Switchboard/CloseApp.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;

class Switchboard : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        PlayerPrefs::SetString("FIRST_TUTORIAL_", "DONE");
        auto* root = GameObject::Create("Canvas");
        cm = root->AddComponent<CanvasManager>();
        // Panels start hidden unless told otherwise, so a test begins with the HUD and money
        // display showing and the book shut.
        auto make = [&](const char* name, bool active = false) {
            auto* go = GameObject::Create(name, root->transform());
            go->SetActive(active);
            return go;
        };
        cm->hud.mainUI = make("Hud", true);
        cm->hud.moneysUI = make("Moneys", true);
        cm->book.bookMenu = make("Book");
        cm->book.index = make("Index", false);
        // Both members must point at one object, so that code reaching the panel through either
        // name sees the same state. The codex below is shared between two members in the same way.
        cm->book.Shop = cm->book.shop = make("Shop");
        cm->book.foodMarket = make("FoodMarket");
        cm->book.eggMarket = make("EggMarket");
        cm->book.hatMarket = make("HatMarket");
        cm->book.axolog = make("Axolog");
        cm->book.axologIndex = make("AxologIndex");
        cm->book.axologPage = make("AxologPage");
        cm->book.settings = make("Settings");
        cm->book.itemsLog = make("ItemsLog");
        cm->hud.foodMenu = make("FoodMenu");
        cm->reveals.newEgg = make("NewEgg");
        cm->reveals.mirelotEvolution = make("Evolution");
        cm->book.rateUs = make("RateUs");
        cm->hud.partyButton = make("Party");
        cm->hud.treasureHuntButton = make("Hunt");
        cm->book.header = make("Header", true)->AddComponent<engine::TextLabel>();
        cm->minigames.minigameBall = make("Ball");
        cm->minigames.exitMinigameBall = make("BallExit", true)->AddComponent<engine::Button>();
        auto* codexGo = make("Codex");
        cm->book.snakePath = cm->book.bonusItem = codexGo->AddComponent<SerpentPath>();

        auto* closer = GameObject::Create("CloseApp");
        back = closer->AddComponent<CloseApp>();
        back->exitPopup = exitPopup = GameObject::Create("ExitPopup", closer->transform());
        exitPopup->SetActive(false);
    }

    // A real press of Escape, read by the back key's per-frame check.
    void PressBack() {
        // The key is released in a frame of its own, so the next call counts as a fresh press and
        // not as a key still held down.
        engine::Input::InjectKeyDown(engine::KeyCode::Escape);
        Step();
        engine::Input::InjectKeyUp(engine::KeyCode::Escape);
        Step();
    }

    CanvasManager* cm = nullptr;
    CloseApp* back = nullptr;
    GameObject* exitPopup = nullptr;
};

TEST_F(Switchboard, BackWalksFromAMarketToTheExitPopupAndBack) {
    // Opening a market straight from the HUD must also open the book around it and hide the index
    // and the HUD.
    cm->OpenFoodMarket();
    EXPECT_TRUE(cm->book.bookMenu->activeSelf());
    EXPECT_TRUE(cm->book.foodMarket->activeSelf());
    EXPECT_FALSE(cm->book.index->activeSelf());
    EXPECT_FALSE(cm->hud.mainUI->activeSelf());
    // Comparing with the looked-up text keeps the check independent of the current language.
    EXPECT_EQ(cm->book.header->text, LanguageWizard::GetGameText(Game::rowIds::Market_1));

    PressBack(); // market -> index
    EXPECT_TRUE(cm->book.index->activeSelf());
    EXPECT_FALSE(cm->book.foodMarket->activeSelf());
    EXPECT_EQ(cm->book.header->text, LanguageWizard::GetGameText(Game::rowIds::Index_8));

    PressBack(); // index -> book shut
    EXPECT_FALSE(cm->book.bookMenu->activeSelf());
    EXPECT_TRUE(cm->hud.mainUI->activeSelf());
    EXPECT_TRUE(cm->hud.moneysUI->activeSelf());

    // With the book shut there is nothing left to step back from, so the key brings up the exit
    // popup, and a second press takes it away.
    PressBack();
    EXPECT_TRUE(exitPopup->activeSelf());
    PressBack();
    EXPECT_FALSE(exitPopup->activeSelf());
}

TEST_F(Switchboard, BackOnTheSingleAxolotlPageReturnsToTheCatalogueIndex) {
    cm->OpenBook(true);
    cm->OpenAxolog();
    // The single page is put up by hand in place of the catalogue index, giving three levels to
    // walk back through: page, catalogue index, book index.
    cm->book.axologPage->SetActive(true);
    cm->book.axologIndex->SetActive(false);
    EXPECT_EQ(back->OnBackKey(), eBackAction::ReturnToAxologIndex);
    EXPECT_TRUE(cm->book.axologIndex->activeSelf());
    EXPECT_FALSE(cm->book.axologPage->activeSelf());
    EXPECT_EQ(back->OnBackKey(), eBackAction::ReturnToBookIndex);
    EXPECT_TRUE(cm->book.index->activeSelf());
    EXPECT_FALSE(cm->book.axolog->activeSelf());
}

TEST_F(Switchboard, NewEggAndEvolutionOverlaySwallowTheKey) {
    cm->reveals.newEgg->SetActive(true);
    PressBack();
    // With nothing else open, a key that was not swallowed would have raised the exit popup, so a
    // hidden popup shows that the overlay took it.
    EXPECT_FALSE(exitPopup->activeSelf());
    cm->reveals.newEgg->SetActive(false);
    cm->reveals.mirelotEvolution->SetActive(true);
    PressBack();
    EXPECT_FALSE(exitPopup->activeSelf());
    int shown = 0;
    // Until the exit button is reported active, the evolution overlay just absorbs the key. Once
    // it is, one press calls showEvolution exactly once.
    cm->hooks.evolutionExitButtonActive = [] { return true; };
    cm->hooks.showEvolution = [&] { ++shown; };
    PressBack();
    EXPECT_EQ(shown, 1);
}

TEST_F(Switchboard, MinigameExitIsPressedAndFeedingFinished) {
    int exits = 0;
    // The back key leaves the minigame through its exit button, so listeners on that button run
    // just as they would for a tap.
    cm->minigames.exitMinigameBall->onClick.AddListener([&] { ++exits; });
    cm->minigames.minigameBall->SetActive(true);
    EXPECT_EQ(back->OnBackKey(), eBackAction::ExitBall);
    EXPECT_EQ(exits, 1);
    // The minigame is hidden again so that the food menu is the one thing the next press can act
    // on.
    cm->minigames.minigameBall->SetActive(false);

    cm->hud.foodMenu->SetActive(true);
    EXPECT_EQ(back->OnBackKey(), eBackAction::FinishFeeding);
}

TEST_F(Switchboard, CodexClosesOnlyOnceItMay) {
    auto* codex = cm->book.bonusItem.Get();
    codex->gameObject()->SetActive(true);
    // While canClose is false the codex is passed over: it stays open and the press goes on to the
    // exit popup.
    EXPECT_EQ(back->OnBackKey(), eBackAction::ShowExitPopup);
    EXPECT_TRUE(codex->gameObject()->activeSelf());
    // An open popup would use up the next press by closing itself, so it is hidden first.
    exitPopup->SetActive(false);
    codex->canClose = true;
    EXPECT_EQ(back->OnBackKey(), eBackAction::CloseCodex);
    EXPECT_FALSE(codex->gameObject()->activeSelf());
}

TEST_F(Switchboard, RatePromptEveryThirdAttemptWhileRateLaterIsOne) {
    struct Row {
        int attempt;
        int rateLater; // -1: key absent
        bool shows;
    };
    // The prompt is due when the attempt leaves 2 after division by 3 (2, 5, 8) and the key is 1
    // or absent. Negative attempts must not match: -1 and -4 leave -1 in C++, though a remainder
    // wrapped into 0..2 would be 2.
    const Row rows[] = {
        {2, -1, true},   {5, -1, true},  {8, 1, true},  {2, 0, false}, {5, 2, false},
        {-1, -1, false}, {-4, 1, false}, {0, 1, false}, {3, 1, false}, {4, 1, false},
    };
    for (const Row& r : rows) {
        // The key is removed first so that a row marked -1 really runs without it, whatever the
        // previous row stored.
        PlayerPrefs::DeleteKey(CanvasManager::rateUsLaterKey);
        if (r.rateLater >= 0) PlayerPrefs::SetInt(CanvasManager::rateUsLaterKey, r.rateLater);
        cm->book.rateUs->SetActive(false);
        cm->hud.mainUI->SetActive(true);
        engine::LogCapture logs;
        cm->OpenRateMe(r.attempt);
        EXPECT_EQ(cm->book.rateUs->activeSelf(), r.shows) << r.attempt << " / " << r.rateLater;
        EXPECT_EQ(cm->hud.mainUI->activeSelf(), !r.shows);
        // The log line is written even when the prompt stays hidden.
        EXPECT_TRUE(logs.Contains("--- OpenRateMe ---"));
    }
}

TEST_F(Switchboard, ActivityButtonsFollowReleasesAndAge) {
    struct Row {
        bool status;
        int released;
        bool baby;
        bool party;
        bool hunt;
    };
    // With status true, the party needs one release and the hunt two; a baby needs one more for
    // either. So 2 releases give a baby the party alone and an older pet both. With status false
    // neither shows, even at 5 releases.
    const Row rows[] = {
        {false, 5, false, false, false}, {true, 0, false, false, false}, {true, 1, true, false, false},
        {true, 1, false, true, false},   {true, 2, true, true, false},   {true, 2, false, true, true},
        {true, 3, true, true, true},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(CanvasManager::ActivityButtonsFor(r.status, r.released, r.baby), std::make_pair(r.party, r.hunt))
            << r.status << " " << r.released << " " << r.baby;
    }
    // Read from the store: one release and a baby shows nothing; grown past baby, the party.
    PlayerPrefs::SetInt(SerpentPath::TotalPathKey, 1);
    AxolotlEvolution::SetAge(static_cast<int>(eAxolotlAge::BABY));
    cm->EnableActivitiesUI(true);
    EXPECT_FALSE(cm->hud.partyButton->activeSelf());
    EXPECT_FALSE(cm->hud.treasureHuntButton->activeSelf());
    AxolotlEvolution::SetAge(static_cast<int>(eAxolotlAge::CHILD));
    // The call is repeated after the age changes, since it is what reads the stored values and
    // sets the buttons.
    cm->EnableActivitiesUI(true);
    EXPECT_TRUE(cm->hud.partyButton->activeSelf());
    EXPECT_FALSE(cm->hud.treasureHuntButton->activeSelf());
}

TEST_F(Switchboard, InstanceIsTheFirstSwitchboardAndClearsWithIt) {
    EXPECT_EQ(CanvasManager::instance.Get(), cm);
    auto* second = GameObject::Create("Second")->AddComponent<CanvasManager>();
    EXPECT_EQ(CanvasManager::instance.Get(), cm);
    engine::Destroy(cm->gameObject());
    Step();
    // The second manager is still alive here, yet it does not take over: the instance becomes null
    // once the first is gone.
    EXPECT_EQ(CanvasManager::instance, nullptr);
    (void)second;
}

} // namespace
} // namespace game

#include "game/UI/PageSwipe.h"

namespace {

TEST(PageSwipeTest, SidewaysDragsTurnOnePageAndOthersNone) {
    // The turn is 1 for a drag to the left and -1 for one to the right. The move of 100 across and
    // 160 up is refused because the vertical part is larger, and the last row pins the limit: a
    // drag of exactly kMinSwipe already counts.
    struct Case {
        engine::Vector2 from, to;
        int turn;
    } cases[] = {
        {{300.f, 400.f}, {100.f, 400.f}, 1},  // pulled left: the next page
        {{100.f, 400.f}, {300.f, 400.f}, -1}, // pulled right: the previous page
        {{200.f, 400.f}, {250.f, 400.f}, 0},  // too short
        {{200.f, 400.f}, {300.f, 560.f}, 0},  // more up than sideways
        {{200.f, 400.f}, {200.f - game::PageSwipe::kMinSwipe, 400.f}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(game::PageSwipe::TurnFor(c.from, c.to), c.turn) << c.from.x << "->" << c.to.x;
}

} // namespace
