// The feature tutorials on the real main scene, for a new player just past the first tutorial,
// by touches: the book's tour at the first opening of the book, the catalogue's popup after it
// (which lets the pet find maps), the egg market's tutorial at its first visit, the first trip's
// tutorial at the first map. Each shows once, points at its control, ends and stays ended after a
// restart.
#include "engine/platform/FakeAnalytics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

#include "game/Chests/ChestController.h"
#include "game/Currency/Inventory.h"
#include "game/Gacha/GashaponManager.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Release/SerpentPath.h"
#include "game/Stickers/StickerParticle.h"
#include "game/Text/Game.h"
#include "game/Text/LanguageWizard.h"
#include "game/Trips/TravelBehaviour.h"
#include "game/Tutorial/AltTutorial.h"
#include "game/Tutorial/AxologTutorial.h"
#include "game/Tutorial/ChestTutorial.h"
#include "game/Tutorial/EggStoreTutorial.h"
#include "game/Tutorial/FirstTutorial.h"
#include "game/Tutorial/TutorialManager.h"

#include "support/MainSceneFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using game::ChestController;
using game::eChestSlotState;
using game::TutorialManager;
using Row = game::Game::rowIds;

const std::string kBookButton = "HUD/MainUI/UpperButtons/BookButton";
const std::string kFrame = "BookCanvas/Book/Frame";
const std::string kTour = "BookCanvas/Book/Pages/BookTutorial";
const std::string kCatalogue = "BookCanvas/Book/Pages/Axolog";
const std::string kCataloguePopUp = kCatalogue + "/AxologTutorial/PopUp";
const std::string kEggMarket = "BookCanvas/Book/Pages/EggMarket";
const std::string kEggTutorial = kEggMarket + "/EggTutorial";
const std::string kChestArea = "HUD/MainUI/ChestArea";
const std::string kTripButton = kChestArea + "/TripButton";
const std::string kChestPopUp = "HUD/MainUI/ChestTutorial";

class FeatureTutorialsTest : public engine::test::MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        if (!sameSession) AfterTheFirstTutorial(false);
    }

    bool sameSession = false;

    // A restart with some of the tutorials already behind the player.
    void RestartHaving(std::initializer_list<const std::string*> seen) {
        for (const std::string* key : seen) PlayerPrefs::SetString(*key, "DONE");
        Restart();
        ThroughTheSplash();
    }

    void OpenBook() {
        Tap(kBookButton);
        StepSeconds(0.3);
    }

    static engine::Rect RectOf(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        EXPECT_NE(go, nullptr) << path;
        return go ? static_cast<engine::RectTransform*>(go->transform())->worldRect() : engine::Rect{};
    }

    // The hands point down: the fingertip, near the bottom of the picture, is on the target.
    static bool HandPointsAt(const std::string& hand, const std::string& target) {
        const engine::Rect h = RectOf(hand), t = RectOf(target);
        const engine::Vector2 tip{h.center().x, h.yMin() + h.height * 0.15f};
        return tip.x >= t.xMin() && tip.x <= t.xMax() && tip.y >= t.yMin() && tip.y <= t.yMax();
    }

    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
    }

    // The box is wholly on the 540 x 960 screen and clear of each of the controls.
    static void ClearOf(const std::string& box, std::initializer_list<std::string> controls) {
        const engine::Rect r = RectOf(box);
        EXPECT_GE(r.xMin(), 0.f) << box;
        EXPECT_GE(r.yMin(), 0.f) << box;
        EXPECT_LE(r.xMax(), 540.f) << box;
        EXPECT_LE(r.yMax(), 960.f) << box;
        for (const std::string& c : controls) EXPECT_FALSE(Overlap(r, RectOf(c))) << box << " covers " << c;
    }

    static bool Interactable(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        return go && go->GetComponent<engine::Button>()->interactable();
    }

    // Also under a hidden object: from the active root of the path down.
    static std::string LabelText(const std::string& path) {
        const auto slash = path.find('/');
        GameObject* root = GameObject::Find(path.substr(0, slash));
        engine::Transform* t = root ? root->transform()->Find(path.substr(slash + 1)) : nullptr;
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject()->GetComponent<engine::TextLabel>()->text : "";
    }

    // The tutorial events among the analytics events sent so far, in order.
    std::vector<std::string> Events(std::initializer_list<std::string_view> names) {
        std::vector<std::string> out;
        for (const auto& [name, data] : fakes().analytics->events)
            if (std::find(names.begin(), names.end(), name) != names.end()) out.push_back(name);
        return out;
    }

    // Taps anywhere until the condition holds: the first tap may only finish the typing.
    bool TapOnUntil(const std::function<bool()>& done, const std::string& where) {
        for (int i = 0; i < 6 && !done(); ++i) {
            Tap(where);
            StepSeconds(0.6);
        }
        return done();
    }

    // The pet drops stickers on its own now and then; the first map is tapped.
    void CollectFirstMap() {
        game::StickerParticle* map = nullptr;
        ASSERT_TRUE(StepUntil(
            [&] {
                for (auto* s : engine::FindObjectsOfType<game::StickerParticle>())
                    if (s->type == game::eSticker::Map && s->interactable && !s->OnPath) map = s;
                return map != nullptr;
            },
            60 * 60));
        TapAt(ScreenPointOfWorld(map->transform()->position()));
        // A sticker that landed under the interface takes no touch.
        if (map->interactable) map->Tap();
        Step();
    }
};

TEST_F(FeatureTutorialsTest, BookTourInEnglishThenCatalogueTutorialThenMapsOnceForGood) {
    game::LanguageWizard::SetLanguage(engine::SystemLanguage::Japanese);
    OpenBook();
    // The tour covers the book, its header and buttons away.
    ASSERT_TRUE(ActiveObject(kTour));
    EXPECT_FALSE(ActiveObject(kFrame));
    EXPECT_FALSE(ActiveObject(kCatalogue));
    auto* tour = engine::FindObjectOfType<game::AltTutorial>();
    ASSERT_NE(tour, nullptr);
    const Row rows[] = {Row::tutorial_minigames, Row::tutorial_hats, Row::tutorial_foods, Row::tutorial_market};
    for (int page = 0; page < game::AltTutorial::pageCount; ++page) {
        SCOPED_TRACE(page);
        // English on a Japanese device; the last page is its picture alone.
        EXPECT_EQ(LabelText(kTour + "/Text"), game::Game::Instance().GetRow(rows[page])->GetStringDataByIndex(0));
        EXPECT_EQ(GameObject::Find(kTour + "/Picture")->GetComponent<engine::Image>()->sprite,
                  tour->tutorialImages[static_cast<std::size_t>(page)]);
        EXPECT_FALSE(Stored(game::AltTutorial::altBookTutorialKey));
        Tap(kTour + "/Next");
    }
    EXPECT_EQ(LabelText(kTour + "/Text"), "");
    EXPECT_NE(game::Game::Instance().GetRow(Row::tutorial_foods)->GetStringDataByIndex(0), "");

    // The tour ends on the catalogue, whose popup asks to be read; the maps wait for it.
    EXPECT_TRUE(Stored(game::AltTutorial::altBookTutorialKey));
    EXPECT_TRUE(ActiveObject(kFrame));
    EXPECT_FALSE(ActiveObject(kTour));
    ASSERT_TRUE(ActiveObject(kCatalogue));
    ASSERT_TRUE(ActiveObject(kCataloguePopUp));
    EXPECT_FALSE(Stored(TutorialManager::axologTutorialKey));
    Tap(kCataloguePopUp + "/Panel/Ok");
    EXPECT_FALSE(ActiveObject(kCataloguePopUp));
    EXPECT_TRUE(Stored(TutorialManager::axologTutorialKey));
    // A further call changes nothing.
    game::AxologTutorial::instance->NextTutorial();
    EXPECT_FALSE(ActiveObject(kCataloguePopUp));

    // Back on the main screen, the pet now finds maps as it swims.
    Tap(kFrame + "/Close");
    StepSeconds(1.0);
    CollectFirstMap();

    // After a restart neither shows again: the book opens on its index, the catalogue bare.
    Restart();
    ThroughTheSplash();
    OpenBook();
    EXPECT_FALSE(ActiveObject(kTour));
    EXPECT_TRUE(ActiveObject(kFrame));
    EXPECT_TRUE(ActiveObject("BookCanvas/Book/Pages/Index"));
    Tap("BookCanvas/Book/Pages/Index/AxologButton");
    EXPECT_TRUE(ActiveObject(kCatalogue));
    EXPECT_FALSE(ActiveObject(kCataloguePopUp));
}

TEST_F(FeatureTutorialsTest, AnUnfinishedTourStartsOverAfterARestart) {
    OpenBook();
    Tap(kTour + "/Next");
    Tap(kTour + "/Next");
    Restart();
    ThroughTheSplash();
    OpenBook();
    ASSERT_TRUE(ActiveObject(kTour));
    EXPECT_EQ(LabelText(kTour + "/Text"),
              game::Game::Instance().GetRow(Row::tutorial_minigames)->GetStringDataByIndex(0));
}

TEST_F(FeatureTutorialsTest, EggMarketTutorialLeadsToTheFreeGroupAndEndsOnTheTap) {
    RestartHaving({&game::AltTutorial::altBookTutorialKey, &TutorialManager::axologTutorialKey});
    OpenBook();
    Tap("BookCanvas/Book/Pages/Index/EggMarketButton");
    StepSeconds(0.2);
    ASSERT_TRUE(ActiveObject(kEggMarket));
    ASSERT_TRUE(ActiveObject(kEggTutorial));
    EXPECT_TRUE(TutorialManager::duringEggTutorial);
    EXPECT_TRUE(ActiveObject(kEggTutorial + "/TappyHand"));
    EXPECT_TRUE(HandPointsAt(kEggTutorial + "/TappyHand", kEggMarket + "/Purchase"));
    EXPECT_FALSE(ActiveObject(kEggTutorial + "/Dialog/Next"));
    EXPECT_FALSE(ActiveObject(kEggMarket + "/Previous"));
    EXPECT_FALSE(ActiveObject(kEggMarket + "/Next"));
    EXPECT_FALSE(Interactable(kFrame + "/Back"));
    EXPECT_FALSE(Interactable(kFrame + "/Close"));
    StepSeconds(3.0);
    EXPECT_EQ(LabelText(kEggTutorial + "/Dialog/Text"), game::LanguageWizard::GetGameText(Row::tutorial_egg_1));
    ClearOf(kEggTutorial + "/Dialog", {kEggMarket + "/Purchase", kEggMarket + "/Grid/Page0/Slot8", kFrame + "/Header"});
    // The book's back button waits: the purchase is the way on.
    Tap(kFrame + "/Back");
    EXPECT_TRUE(ActiveObject(kEggTutorial));

    // The free group: the hand goes, the price shows, the line about new species types.
    const int gems = game::Inventory::GemCount();
    Tap(kEggMarket + "/Purchase");
    EXPECT_EQ(game::Inventory::GemCount(), gems);
    EXPECT_FALSE(ActiveObject(kEggTutorial + "/TappyHand"));
    EXPECT_TRUE(ActiveObject(kEggTutorial + "/Dialog/Next"));
    EXPECT_EQ(LabelText(kEggMarket + "/Purchase/Price"), "20");
    ClearOf(kEggTutorial + "/Dialog", {kEggMarket + "/Reveal"});
    ClearOf(kEggTutorial + "/Dialog/Next", {kEggMarket + "/Chef"});
    EXPECT_FALSE(Stored(TutorialManager::eggTutorialKey));
    ASSERT_TRUE(TapOnUntil([] { return Stored(TutorialManager::eggTutorialKey); }, kEggTutorial + "/Dialog"));
    EXPECT_EQ(LabelText(kEggTutorial + "/Dialog/Text"), game::LanguageWizard::GetGameText(Row::tutorial_egg_2));
    EXPECT_FALSE(ActiveObject(kEggTutorial));
    EXPECT_FALSE(TutorialManager::duringEggTutorial);
    EXPECT_TRUE(Interactable(kFrame + "/Back"));
    EXPECT_TRUE(Interactable(kFrame + "/Close"));
    EXPECT_TRUE(ActiveObject(kEggMarket + "/Previous"));
    EXPECT_EQ(Events({"INTRODUCTION", "PURCHASE", "ENDTUTORIAL"}),
              (std::vector<std::string>{"INTRODUCTION", "PURCHASE", "ENDTUTORIAL"}));

    // Once done a step changes nothing and reports nothing.
    game::EggStoreTutorial::instance->PlayStep(game::eEggTutorialStep::INTRODUCTION);
    EXPECT_FALSE(ActiveObject(kEggTutorial));
    EXPECT_EQ(Events({"INTRODUCTION", "PURCHASE", "ENDTUTORIAL"}).size(), 3u);

    // No overlay at the next visit, not even after a restart.
    Restart();
    ThroughTheSplash();
    OpenBook();
    Tap("BookCanvas/Book/Pages/Index/EggMarketButton");
    EXPECT_TRUE(ActiveObject(kEggMarket));
    EXPECT_FALSE(ActiveObject(kEggTutorial));
    EXPECT_TRUE(Interactable(kFrame + "/Back"));
}

TEST_F(FeatureTutorialsTest, EggMarketTutorialPicksUpAfterTheBackKeyLeavesThePage) {
    RestartHaving({&game::AltTutorial::altBookTutorialKey, &TutorialManager::axologTutorialKey});
    OpenBook();
    Tap("BookCanvas/Book/Pages/Index/EggMarketButton");
    ASSERT_TRUE(ActiveObject(kEggTutorial));
    PressKey(engine::KeyCode::Escape);
    StepSeconds(0.5);
    // Out of the page the book's buttons work again; back on it they wait once more.
    ASSERT_FALSE(ActiveObject(kEggMarket));
    ASSERT_TRUE(ActiveObject("BookCanvas/Book/Pages/Index"));
    EXPECT_TRUE(Interactable(kFrame + "/Back"));
    EXPECT_TRUE(Interactable(kFrame + "/Close"));
    Tap("BookCanvas/Book/Pages/Index/EggMarketButton");
    StepSeconds(3.0);
    ASSERT_TRUE(ActiveObject(kEggTutorial));
    EXPECT_FALSE(Interactable(kFrame + "/Back"));
    EXPECT_EQ(LabelText(kEggTutorial + "/Dialog/Text"), game::LanguageWizard::GetGameText(Row::tutorial_egg_1));
    EXPECT_EQ(Events({"INTRODUCTION"}).size(), 1u);
}

TEST_F(FeatureTutorialsTest, FirstMapOpensTheChestTutorialForTheFirstTripOnce) {
    RestartHaving({&game::AltTutorial::altBookTutorialKey, &TutorialManager::axologTutorialKey,
                   &TutorialManager::eggTutorialKey});
    // The slots and the trip stay out of sight until the first map.
    EXPECT_FALSE(ActiveObject(kChestArea));
    // A chest brewing in slot 0, with slot 1 bought so that maps still come.
    ChestController::UnlockChest(1);
    ChestController::SetChest(0, 0, 5, ChestController::Now() + engine::TimeSpan::FromMinutes(30));
    CollectFirstMap();

    ASSERT_TRUE(ActiveObject(kChestArea));
    ASSERT_TRUE(ActiveObject(kChestPopUp));
    EXPECT_EQ(LabelText(kChestPopUp + "/Dialog/Text"), game::LanguageWizard::GetGameText(Row::tutorial_chest_1));
    EXPECT_TRUE(ActiveObject(kTripButton + "/ExploreBubble"));
    EXPECT_TRUE(ActiveObject(kTripButton + "/TapHand"));
    EXPECT_TRUE(HandPointsAt(kTripButton + "/TapHand", kTripButton));
    EXPECT_FALSE(ActiveObject(kChestPopUp + "/Dialog/Next"));
    ClearOf(kChestPopUp + "/Dialog",
            {kTripButton, kChestArea + "/Slot2", "HUD/MainUI/UpperButtons/Pearltle", kBookButton,
             "HUD/MainUI/UpperButtons/EvolveButton", "HUD/MainUI/UpperButtons/ExperienceBar"});
    // Slot 0 is made free for the tutorial's chest, even over a brewing one, and only once.
    EXPECT_EQ(ChestController::GetSlotState(0), eChestSlotState::Empty);
    ChestController::SetChest(0, 0, 6, ChestController::Now() + engine::TimeSpan::FromMinutes(30));
    game::ChestTutorial::Begin();
    EXPECT_EQ(ChestController::GetSlotState(0), eChestSlotState::Brewing);
    ChestController::EmptyChest(0);

    // The trip it points at goes at once.
    auto* travel = game::TravelBehaviour::instance.Get();
    ASSERT_NE(travel, nullptr);
    Tap(kTripButton);
    ASSERT_TRUE(travel->isTraveling);
    EXPECT_FALSE(ActiveObject(kTripButton + "/TapHand"));
    EXPECT_EQ(LabelText(kChestPopUp + "/Dialog/Text"), game::LanguageWizard::GetGameText(Row::tutorial_chest_2));
    // A language chosen meanwhile rewrites the line.
    game::LanguageWizard::SetLanguage(engine::SystemLanguage::French);
    EXPECT_EQ(LabelText(kChestPopUp + "/Dialog/Text"), game::Game::Instance()
                                                           .GetRow(Row::tutorial_chest_2)
                                                           ->GetStringDataByIndex(game::LanguageWizard::GetLanguageID(
                                                               static_cast<int>(engine::SystemLanguage::French))));
    game::LanguageWizard::SetLanguage(engine::SystemLanguage::English);
    ASSERT_TRUE(StepUntil([&] { return travel->CarriesChest; }, 60 * 10));
    TapAt(PetOnScreen());
    ASSERT_TRUE(StepUntil([&] { return !travel->isTraveling; }, 60 * 6));

    // The chest in slot 0: the arrow shows it, and the next button ends the tutorial.
    EXPECT_EQ(ChestController::GetSlotState(0), eChestSlotState::Brewing);
    EXPECT_TRUE(ActiveObject(kChestArea + "/SlotArrow"));
    const engine::Rect arrow = RectOf(kChestArea + "/SlotArrow"), slot = RectOf(kChestArea + "/Slot0");
    EXPECT_GT(arrow.xMin(), slot.xMax());
    EXPECT_NEAR(arrow.center().y, slot.center().y, slot.height / 4.f);
    EXPECT_EQ(LabelText(kChestPopUp + "/Dialog/Text"), game::LanguageWizard::GetGameText(Row::tutorial_chest_3));
    ASSERT_TRUE(ActiveObject(kChestPopUp + "/Dialog/Next"));
    ClearOf(kChestPopUp + "/Dialog/Next", {kChestArea + "/Slot2", kTripButton});
    EXPECT_TRUE(Stored(TutorialManager::chestTutorialKey)); // the chest is safe from here
    Tap(kChestPopUp + "/Dialog/Next");
    EXPECT_FALSE(ActiveObject(kChestPopUp));
    EXPECT_FALSE(ActiveObject(kChestArea + "/SlotArrow"));
    EXPECT_TRUE(Interactable("HUD/MainUI/LowerButtons/LoveButton"));
    EXPECT_EQ(Events({"TAP_TRAVEL_BUTTON", "WAITFOR_TRAVEL", "TAKE_TREASURE", "ENDTUTORIAL"}),
              (std::vector<std::string>{"TAP_TRAVEL_BUTTON", "WAITFOR_TRAVEL", "TAKE_TREASURE", "ENDTUTORIAL"}));

    // After a restart the slots are there with their chest, and neither a map nor the hunt's
    // entry brings the tutorial back.
    Restart();
    ThroughTheSplash();
    EXPECT_TRUE(ActiveObject(kChestArea));
    game::ChestTutorial::Begin();
    EXPECT_FALSE(ActiveObject(kChestPopUp));
    EXPECT_EQ(ChestController::GetSlotState(0), eChestSlotState::Brewing);
}

TEST_F(FeatureTutorialsTest, OpeningTheTreasureHuntStartsTheChestTutorialOnce) {
    // A player with enough releases for the hunt who has not collected a map yet.
    PlayerPrefs::SetInt(game::SerpentPath::TotalPathKey, 3);
    PlayerPrefs::SetInt(game::GashaponManager::getNewEggKey, 0);
    RestartHaving({&game::AltTutorial::altBookTutorialKey, &TutorialManager::axologTutorialKey,
                   &TutorialManager::eggTutorialKey});
    game::AxolotlStats::SetStatsAt(100);
    Step(2);
    const std::string hunt = "HUD/MainUI/Activities/TreasureHunt/HuntButton";
    ASSERT_TRUE(ActiveObject(hunt));
    EXPECT_FALSE(ActiveObject(kChestArea));
    Tap(hunt);
    EXPECT_TRUE(ActiveObject(kChestArea));
    EXPECT_TRUE(ActiveObject(kChestPopUp));
    EXPECT_EQ(Events({"TAP_TRAVEL_BUTTON"}).size(), 1u);
    // A second opening does not run the first step again.
    game::ChestTutorial::Begin();
    EXPECT_EQ(Events({"TAP_TRAVEL_BUTTON"}).size(), 1u);
}

// The first tutorial ending in this session: the tour, the catalogue and the first map follow
// without a restart.
class FeatureTutorialsSameSessionTest : public FeatureTutorialsTest {
protected:
    void SetUp() override {
        sameSession = true;
        FeatureTutorialsTest::SetUp();
        ThroughTheSplash();
    }
};

TEST_F(FeatureTutorialsSameSessionTest, TheLoopOpensRightAfterTheFirstTutorial) {
    ASSERT_TRUE(game::FirstTutorial::instance);
    EXPECT_FALSE(ActiveObject(kChestArea));
    game::FirstTutorial::instance->EndTutorial();
    Step(2);
    ASSERT_TRUE(ActiveObject(kBookButton));
    OpenBook();
    ASSERT_TRUE(ActiveObject(kTour));
    for (int page = 0; page < game::AltTutorial::pageCount; ++page) Tap(kTour + "/Next");
    ASSERT_TRUE(ActiveObject(kCataloguePopUp));
    Tap(kCataloguePopUp + "/Panel/Ok");
    Tap(kFrame + "/Close");
    StepSeconds(1.0);
    CollectFirstMap();
    EXPECT_TRUE(ActiveObject(kChestArea));
    EXPECT_TRUE(ActiveObject(kChestPopUp));
    EXPECT_TRUE(ActiveObject(kTripButton + "/TapHand"));
}

} // namespace
