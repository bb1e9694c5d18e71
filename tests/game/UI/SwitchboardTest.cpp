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
        auto make = [&](const char* name, bool active = false) {
            auto* go = GameObject::Create(name, root->transform());
            go->SetActive(active);
            return go;
        };
        cm->mainUI = make("Hud", true);
        cm->moneysUI = make("Moneys", true);
        cm->bookMenu = make("Book");
        cm->index = make("Index", false);
        cm->Shop = cm->shop = make("Shop");
        cm->foodMarket = make("FoodMarket");
        cm->eggMarket = make("EggMarket");
        cm->hatMarket = make("HatMarket");
        cm->axolog = make("Axolog");
        cm->axologIndex = make("AxologIndex");
        cm->axologPage = make("AxologPage");
        cm->settings = make("Settings");
        cm->itemsLog = make("ItemsLog");
        cm->foodMenu = make("FoodMenu");
        cm->newEgg = make("NewEgg");
        cm->mirelotEvolution = make("Evolution");
        cm->rateUs = make("RateUs");
        cm->partyButton = make("Party");
        cm->treasureHuntButton = make("Hunt");
        cm->header = make("Header", true)->AddComponent<engine::TextLabel>();
        cm->minigameBall = make("Ball");
        cm->exitMinigameBall = make("BallExit", true)->AddComponent<engine::Button>();
        auto* codexGo = make("Codex");
        cm->snakePath = cm->bonusItem = codexGo->AddComponent<SerpentPath>();

        auto* closer = GameObject::Create("CloseApp");
        back = closer->AddComponent<CloseApp>();
        back->exitPopup = exitPopup = GameObject::Create("ExitPopup", closer->transform());
        exitPopup->SetActive(false);
    }

    // A real press of Escape, read by the back key's per-frame check.
    void PressBack() {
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
    cm->OpenFoodMarket();
    EXPECT_TRUE(cm->bookMenu->activeSelf());
    EXPECT_TRUE(cm->foodMarket->activeSelf());
    EXPECT_FALSE(cm->index->activeSelf());
    EXPECT_FALSE(cm->mainUI->activeSelf());
    EXPECT_EQ(cm->header->text, LanguageWizard::GetGameText(Game::rowIds::Market_1));

    PressBack(); // market -> index
    EXPECT_TRUE(cm->index->activeSelf());
    EXPECT_FALSE(cm->foodMarket->activeSelf());
    EXPECT_EQ(cm->header->text, LanguageWizard::GetGameText(Game::rowIds::Index_8));

    PressBack(); // index -> book shut
    EXPECT_FALSE(cm->bookMenu->activeSelf());
    EXPECT_TRUE(cm->mainUI->activeSelf());
    EXPECT_TRUE(cm->moneysUI->activeSelf());

    PressBack();
    EXPECT_TRUE(exitPopup->activeSelf());
    PressBack();
    EXPECT_FALSE(exitPopup->activeSelf());
}

TEST_F(Switchboard, BackOnTheSingleAxolotlPageReturnsToTheCatalogueIndex) {
    cm->OpenBook(true);
    cm->OpenAxolog();
    cm->axologPage->SetActive(true);
    cm->axologIndex->SetActive(false);
    EXPECT_EQ(back->OnBackKey(), eBackAction::ReturnToAxologIndex);
    EXPECT_TRUE(cm->axologIndex->activeSelf());
    EXPECT_FALSE(cm->axologPage->activeSelf());
    EXPECT_EQ(back->OnBackKey(), eBackAction::ReturnToBookIndex);
    EXPECT_TRUE(cm->index->activeSelf());
    EXPECT_FALSE(cm->axolog->activeSelf());
}

TEST_F(Switchboard, NewEggAndEvolutionOverlaySwallowTheKey) {
    cm->newEgg->SetActive(true);
    PressBack();
    EXPECT_FALSE(exitPopup->activeSelf());
    cm->newEgg->SetActive(false);
    cm->mirelotEvolution->SetActive(true);
    PressBack();
    EXPECT_FALSE(exitPopup->activeSelf());
    int shown = 0;
    cm->hooks.evolutionExitButtonActive = [] { return true; };
    cm->hooks.showEvolution = [&] { ++shown; };
    PressBack();
    EXPECT_EQ(shown, 1);
}

TEST_F(Switchboard, MinigameExitIsPressedAndFeedingFinished) {
    int exits = 0;
    cm->exitMinigameBall->onClick.AddListener([&] { ++exits; });
    cm->minigameBall->SetActive(true);
    EXPECT_EQ(back->OnBackKey(), eBackAction::ExitBall);
    EXPECT_EQ(exits, 1);
    cm->minigameBall->SetActive(false);

    cm->foodMenu->SetActive(true);
    EXPECT_EQ(back->OnBackKey(), eBackAction::FinishFeeding);
}

TEST_F(Switchboard, CodexClosesOnlyOnceItMay) {
    auto* codex = cm->bonusItem.Get();
    codex->gameObject()->SetActive(true);
    EXPECT_EQ(back->OnBackKey(), eBackAction::ShowExitPopup);
    EXPECT_TRUE(codex->gameObject()->activeSelf());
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
    const Row rows[] = {
        {2, -1, true},   {5, -1, true},  {8, 1, true},  {2, 0, false}, {5, 2, false},
        {-1, -1, false}, {-4, 1, false}, {0, 1, false}, {3, 1, false}, {4, 1, false},
    };
    for (const Row& r : rows) {
        PlayerPrefs::DeleteKey(CanvasManager::rateUsLaterKey);
        if (r.rateLater >= 0) PlayerPrefs::SetInt(CanvasManager::rateUsLaterKey, r.rateLater);
        cm->rateUs->SetActive(false);
        cm->mainUI->SetActive(true);
        engine::LogCapture logs;
        cm->OpenRateMe(r.attempt);
        EXPECT_EQ(cm->rateUs->activeSelf(), r.shows) << r.attempt << " / " << r.rateLater;
        EXPECT_EQ(cm->mainUI->activeSelf(), !r.shows);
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
    EXPECT_FALSE(cm->partyButton->activeSelf());
    EXPECT_FALSE(cm->treasureHuntButton->activeSelf());
    AxolotlEvolution::SetAge(static_cast<int>(eAxolotlAge::CHILD));
    cm->EnableActivitiesUI(true);
    EXPECT_TRUE(cm->partyButton->activeSelf());
    EXPECT_FALSE(cm->treasureHuntButton->activeSelf());
}

TEST_F(Switchboard, InstanceIsTheFirstSwitchboardAndClearsWithIt) {
    EXPECT_EQ(CanvasManager::instance.Get(), cm);
    auto* second = GameObject::Create("Second")->AddComponent<CanvasManager>();
    EXPECT_EQ(CanvasManager::instance.Get(), cm);
    engine::Destroy(cm->gameObject());
    Step();
    EXPECT_EQ(CanvasManager::instance, nullptr);
    (void)second;
}

} // namespace
} // namespace game

#include "game/UI/PageSwipe.h"

namespace {

TEST(PageSwipeTest, SidewaysDragsTurnOnePageAndOthersNone) {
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
