// The book on the real main scene, played by injected touches: the index, the three markets
// (free first item, then paid, then not enough money), placing a food and a hat, paging by
// swipe and wheel, the back key through the pages, and a restart keeping what was bought.
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

#include "game/Axolog/AxologLoader.h"
#include "game/Currency/Inventory.h"
#include "game/Markets/EggsGroupDataManager.h"
#include "game/Markets/EggsGroupMarket.h"
#include "game/Markets/FoodDataManager.h"
#include "game/Markets/FoodMarket.h"
#include "game/Markets/HatMarket.h"
#include "game/Markets/HatsDataManager.h"
#include "game/Markets/MarketSlot.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Skins/PetSkinController.h"
#include "game/Skins/Skinner.h"
#include "game/Text/LanguageWizard.h"
#include "game/Types/ColorDataController.h"
#include "game/UI/Switchboard/CanvasManager.h"
#include "game/UI/Switchboard/CloseApp.h"

#include "support/GameLanguages.h"
#include "support/MainSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using Row = game::Game::rowIds;

const std::string kBook = "BookCanvas/Book";
const std::string kPages = "BookCanvas/Book/Pages/";
const std::string kIndex = kPages + "Index/";

class BookTest : public engine::test::MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        AfterTheFirstTutorial();
    }

    void OpenBook() {
        Tap("HUD/MainUI/UpperButtons/BookButton");
        StepSeconds(0.3);
    }

    static std::string Header() {
        GameObject* go = GameObject::Find("BookCanvas/Book/Frame/Header");
        return go ? go->GetComponent<engine::TextLabel>()->text : "";
    }

    // The back key, as the main scene reads it; the scene gets its reader when it has none yet.
    void Back() {
        if (!engine::FindObjectOfType<game::CloseApp>()) GameObject::Create("CloseApp")->AddComponent<game::CloseApp>();
        PressKey(engine::KeyCode::Escape);
    }

    // Buys once and waits out the chef; true when something was unlocked.
    bool Buy(const std::string& page, game::Market& market) {
        const int before = market.lastPurchase;
        market.lastPurchase = -1;
        Tap(kPages + page + "/Purchase");
        const bool bought = market.lastPurchase >= 0;
        if (!bought) market.lastPurchase = before;
        if (bought) {
            EXPECT_TRUE(ActiveObject(kPages + page + "/RaycastBlocker"));
            EXPECT_TRUE(ActiveObject(kPages + page + "/Reveal"));
            StepSeconds(7.0);
            EXPECT_FALSE(ActiveObject(kPages + page + "/RaycastBlocker"));
        }
        return bought;
    }

    // The market slot now showing an item, or "".
    static std::string SlotShowing(const std::string& page, int item) {
        for (int i = 0; i < 9; ++i) {
            const std::string path = kPages + page + "/Grid/Slot" + std::to_string(i);
            GameObject* go = GameObject::Find(path);
            if (!go) continue;
            auto* slot = go->GetComponent<game::MarketSlot>();
            if (slot && slot->id() == item) return path;
        }
        return "";
    }
};

TEST_F(BookTest, TheBookOpensOnItsIndexAndShowsOnlyThePagesThatExist) {
    OpenBook();
    ASSERT_TRUE(ActiveObject(kBook));
    EXPECT_TRUE(ActiveObject(kPages + "Index"));
    EXPECT_EQ(Header(), game::LanguageWizard::GetGameText(Row::Index_8));
    EXPECT_FALSE(ActiveObject("HUD/MainUI"));
    EXPECT_FALSE(ActiveObject("HUD/MainUI/MoneysUI"));
    for (const char* button : {"EggMarketButton", "FoodMarketButton", "HatMarketButton"})
        EXPECT_TRUE(ActiveObject(kIndex + button)) << button;
    auto* cm = game::CanvasManager::instance.Get();
    ASSERT_NE(cm, nullptr);
    // Pages other areas bring have a place in the index once they are in the book.
    EXPECT_EQ(ActiveObject(kIndex + "ShopButton"), static_cast<bool>(cm->book.Shop));
    EXPECT_EQ(ActiveObject(kIndex + "LogBookButton"), static_cast<bool>(cm->book.itemsLog));
    EXPECT_EQ(ActiveObject(kIndex + "SettingsButton"), static_cast<bool>(cm->book.settings));
    // The serpent path of the release is not a book page, so it has no button yet.
    EXPECT_FALSE(ActiveObject(kIndex + "SerpentPathButton"));

    // The close button plays the closing and gives the aquarium back.
    Tap("BookCanvas/Book/Frame/Close");
    EXPECT_TRUE(ActiveObject(kBook)); // still closing
    StepSeconds(0.4);
    EXPECT_FALSE(ActiveObject(kBook));
    EXPECT_TRUE(ActiveObject("HUD/MainUI"));
    EXPECT_TRUE(ActiveObject("HUD/MainUI/MoneysUI"));
}

TEST_F(BookTest, BackKeyWalksFromEachMarketToTheIndexAndOutOfTheBook) {
    OpenBook();
    Tap(kIndex + "FoodMarketButton");
    ASSERT_TRUE(ActiveObject(kPages + "FoodMarket"));
    EXPECT_EQ(Header(), game::LanguageWizard::GetGameText(Row::Market_1));
    Back();
    EXPECT_TRUE(ActiveObject(kPages + "Index"));
    EXPECT_FALSE(ActiveObject(kPages + "FoodMarket"));
    EXPECT_EQ(Header(), game::LanguageWizard::GetGameText(Row::Index_8));
    Back();
    EXPECT_FALSE(ActiveObject(kBook));
    EXPECT_TRUE(ActiveObject("HUD/MainUI"));

    // The same for the two other markets and the book's own back button.
    for (const char* page : {"EggMarket", "HatMarket"}) {
        OpenBook();
        Tap(kIndex + std::string(page == std::string("EggMarket") ? "EggMarketButton" : "HatMarketButton"));
        ASSERT_TRUE(ActiveObject(kPages + page)) << page;
        Tap("BookCanvas/Book/Frame/Back");
        EXPECT_TRUE(ActiveObject(kPages + "Index")) << page;
        Back();
        EXPECT_FALSE(ActiveObject(kBook)) << page;
    }
}

TEST_F(BookTest, EggMarketGivesTheFirstGroupThenCharges20GemsThenSendsToTheShop) {
    game::Inventory::AddGem(25);
    const int gems = game::Inventory::GemCount();
    OpenBook();
    Tap(kIndex + "EggMarketButton");
    auto* market = game::EggsGroupMarket::instance.Get();
    ASSERT_NE(market, nullptr);
    EXPECT_TRUE(ActiveObject(kPages + "EggMarket/Purchase/Free"));
    EXPECT_FALSE(ActiveObject(kPages + "EggMarket/Purchase/Price"));

    ASSERT_TRUE(Buy("EggMarket", *market));
    const int first = market->lastPurchase;
    EXPECT_GE(first, 1);
    EXPECT_TRUE(Stored(game::EggsGroupDataManager::EggsGroupKey + std::to_string(first)));
    EXPECT_EQ(game::Inventory::GemCount(), gems);
    EXPECT_FALSE(ActiveObject(kPages + "EggMarket/Purchase/Free"));
    EXPECT_TRUE(ActiveObject(kPages + "EggMarket/Purchase/Price"));
    // The bought group leads the list, unlocked.
    auto* slot0 = GameObject::Find(kPages + "EggMarket/Grid/Page0/Slot0")->GetComponent<game::MarketSlot>();
    EXPECT_EQ(slot0->id(), first);
    EXPECT_FALSE(slot0->Lock->activeSelf());

    ASSERT_TRUE(Buy("EggMarket", *market));
    EXPECT_NE(market->lastPurchase, first);
    EXPECT_EQ(game::Inventory::GemCount(), gems - game::EggsGroupMarket::EggGroupPrice);
    EXPECT_EQ(game::EggsGroupDataManager::LockedGroupCount(), 12);

    // Five gems left: the market closes and nothing is drawn or charged.
    EXPECT_FALSE(Buy("EggMarket", *market));
    EXPECT_FALSE(ActiveObject(kPages + "EggMarket"));
    EXPECT_TRUE(ActiveObject(kBook));
    EXPECT_EQ(game::Inventory::GemCount(), gems - game::EggsGroupMarket::EggGroupPrice);
    EXPECT_EQ(game::EggsGroupDataManager::LockedGroupCount(), 12);
}

TEST_F(BookTest, EggMarketPagesTurnBySwipeWheelAndArrows) {
    OpenBook();
    Tap(kIndex + "EggMarketButton");
    auto* market = game::EggsGroupMarket::instance.Get();
    ASSERT_NE(market, nullptr);
    ASSERT_EQ(market->PageCount(), 2);
    const engine::Vector2 grid = ScreenPointOf(kPages + "EggMarket/Grid");
    // A drag with the mouse to the left turns to the next page, as a swipe does.
    DragFromTo(grid + engine::Vector2{120.f, 0.f}, grid - engine::Vector2{120.f, 0.f});
    EXPECT_EQ(market->PageID, 1);
    EXPECT_TRUE(ActiveObject(kPages + "EggMarket/Grid/Page1"));
    EXPECT_FALSE(ActiveObject(kPages + "EggMarket/Grid/Page0"));
    EXPECT_EQ(GameObject::Find(kPages + "EggMarket/Grid/Page1/Slot9")->GetComponent<game::MarketSlot>()->id(),
              market->orderedIds[9]);
    // Past the last page comes the first.
    WheelAt(grid, {0.f, -1.f});
    EXPECT_EQ(market->PageID, 0);
    WheelAt(grid, {0.f, 1.f});
    EXPECT_EQ(market->PageID, 1);
    Tap(kPages + "EggMarket/Next");
    EXPECT_EQ(market->PageID, 0);
    Tap(kPages + "EggMarket/Previous");
    EXPECT_EQ(market->PageID, 1);
    // A short or mostly vertical drag turns nothing.
    DragFromTo(grid, grid + engine::Vector2{30.f, 200.f});
    EXPECT_EQ(market->PageID, 1);
}

TEST_F(BookTest, FoodBoughtAndPlacedShowsInTheFoodMenuWithItsOwnPictureAndFeeds) {
    game::Inventory::AddCoins(600);
    OpenBook();
    Tap(kIndex + "FoodMarketButton");
    auto* market = game::FoodMarket::instance.Get();
    ASSERT_NE(market, nullptr);
    EXPECT_TRUE(ActiveObject(kPages + "FoodMarket/Purchase/Free"));
    const int coins = game::Inventory::GoldCount();
    ASSERT_TRUE(Buy("FoodMarket", *market));
    const int food = market->lastPurchase;
    EXPECT_GE(food, 1);
    EXPECT_EQ(game::Inventory::GoldCount(), coins);
    ASSERT_TRUE(Buy("FoodMarket", *market));
    EXPECT_EQ(game::Inventory::GoldCount(), coins - game::FoodMarket::NewFoodPrice);

    // The first run put food 0 in the first menu slot; a tap on the new food fills the second.
    EXPECT_EQ(game::FoodDataManager::GetSlotFood(0), 0);
    const std::string slot = SlotShowing("FoodMarket", food);
    ASSERT_FALSE(slot.empty());
    Tap(slot);
    EXPECT_EQ(game::FoodDataManager::GetSlotFood(1), food);
    EXPECT_TRUE(GameObject::Find(kPages + "FoodMarket/MenuSlot1/Food")->GetComponent<engine::Image>()->enabled());
    // Tapping it again changes nothing.
    Tap(slot);
    EXPECT_EQ(game::FoodDataManager::GetSlotFood(0), 0);
    EXPECT_EQ(game::FoodDataManager::GetSlotFood(1), food);

    // Dragged onto the first menu slot, the other bought food takes it.
    const int second = market->lastPurchase;
    const std::string secondSlot = SlotShowing("FoodMarket", second);
    ASSERT_FALSE(secondSlot.empty());
    DragFromTo(ScreenPointOf(secondSlot), ScreenPointOf(kPages + "FoodMarket/MenuSlot0"), 30);
    EXPECT_EQ(game::FoodDataManager::GetSlotFood(0), second);
    EXPECT_EQ(game::FoodDataManager::GetSlotFood(1), food);
    EXPECT_FALSE(ActiveObject(kPages + "FoodMarket/DragObject"));

    // Out of the book, the food menu offers both foods, each with its own picture.
    Back();
    Back();
    ASSERT_FALSE(ActiveObject(kBook));
    game::AxolotlStats::SetStat(game::eAxolotlStat::FOOD, 10.f);
    Tap("HUD/MainUI/LowerButtons/FoodButton");
    Step(5);
    ASSERT_TRUE(ActiveObject("HUD/MainUI/FoodMenu/Food0"));
    ASSERT_TRUE(ActiveObject("HUD/MainUI/FoodMenu/Food1"));
    auto* picture0 = GameObject::Find("HUD/MainUI/FoodMenu/Food0")->GetComponent<engine::Image>();
    auto* picture1 = GameObject::Find("HUD/MainUI/FoodMenu/Food1")->GetComponent<engine::Image>();
    EXPECT_EQ(picture0->sprite, game::FoodDataManager::GetSprite(second));
    EXPECT_EQ(picture1->sprite, game::FoodDataManager::GetSprite(food));
    EXPECT_NE(picture0->sprite, picture1->sprite);
    const float hunger = game::AxolotlStats::GetStat(game::eAxolotlStat::FOOD);
    const engine::Vector2 from = ScreenPointOf("HUD/MainUI/FoodMenu/Food1");
    engine::Input::InjectPointerDown(0, from);
    Step();
    engine::Input::InjectPointerMove(0, {from.x, from.y + 30.f});
    Step();
    for (int i = 0; i < 60; ++i) {
        engine::Input::InjectPointerMove(0, PetOnScreen());
        Step();
    }
    engine::Input::InjectPointerUp(0, PetOnScreen());
    StepSeconds(2);
    EXPECT_GT(game::AxolotlStats::GetStat(game::eAxolotlStat::FOOD), hunger);

    // A restart keeps the foods and where they are.
    Restart();
    ThroughTheSplash();
    EXPECT_TRUE(game::FoodDataManager::isFoodUnlocked(food));
    EXPECT_TRUE(game::FoodDataManager::isFoodUnlocked(second));
    EXPECT_EQ(game::FoodDataManager::GetSlotFood(0), second);
    EXPECT_EQ(game::FoodDataManager::GetSlotFood(1), food);
}

TEST_F(BookTest, FoodMarketWith249CoinsOpensNoFoodAndCharges) {
    game::FoodDataManager::UnlockFood(1); // past the free one
    const int coins = game::Inventory::GoldCount();
    game::Inventory::PurchaseWithCoins(coins);
    game::Inventory::AddCoins(249);
    OpenBook();
    Tap(kIndex + "FoodMarketButton");
    auto* market = game::FoodMarket::instance.Get();
    ASSERT_NE(market, nullptr);
    EXPECT_FALSE(ActiveObject(kPages + "FoodMarket/Purchase/Free"));
    const int locked = game::FoodDataManager::LockedFoodCount();
    EXPECT_FALSE(Buy("FoodMarket", *market));
    EXPECT_EQ(game::FoodDataManager::LockedFoodCount(), locked);
    EXPECT_EQ(game::Inventory::GoldCount(), 249);
    EXPECT_FALSE(ActiveObject(kPages + "FoodMarket"));
}

TEST_F(BookTest, HatBoughtAndPlacedIsWornByThePetAndComesOffWithTheCross) {
    game::Inventory::AddGem(20);
    OpenBook();
    Tap(kIndex + "HatMarketButton");
    auto* market = game::HatMarket::instance.Get();
    ASSERT_NE(market, nullptr);
    EXPECT_TRUE(ActiveObject(kPages + "HatMarket/Purchase/Free"));
    EXPECT_FALSE(ActiveObject(kPages + "HatMarket/HatSlot/Unequip"));
    // Hat 0 is never drawn on the pet; buy until a hat it can wear comes.
    int hat = -1;
    for (int i = 0; i < 4 && hat < 1; ++i) {
        ASSERT_TRUE(Buy("HatMarket", *market));
        hat = market->lastPurchase;
    }
    ASSERT_GE(hat, 1);
    const std::string slot = SlotShowing("HatMarket", hat);
    ASSERT_FALSE(slot.empty());
    Tap(slot);
    EXPECT_EQ(game::HatsDataManager::GetCurrentHat(0), hat);
    EXPECT_TRUE(ActiveObject(kPages + "HatMarket/HatSlot/Unequip"));
    auto* skin = engine::FindObjectOfType<game::PetSkinController>();
    ASSERT_NE(skin, nullptr);
    ASSERT_TRUE(skin->hat);
    EXPECT_EQ(skin->hat->sprite, game::HatsDataManager::GetSprite(hat));

    Tap(kPages + "HatMarket/HatSlot/Unequip");
    EXPECT_EQ(game::HatsDataManager::GetCurrentHat(0), game::HatsDataManager::NoHat);
    EXPECT_FALSE(ActiveObject(kPages + "HatMarket/HatSlot/Unequip"));
    EXPECT_NE(skin->hat->sprite, game::HatsDataManager::GetSprite(hat));
    EXPECT_TRUE(ActiveObject(kPages + "HatMarket"));
}

TEST_F(BookTest, SettingsChangeTheLanguageVolumeAndNotificationsAndSendTheSupportMail) {
    OpenBook();
    ASSERT_TRUE(ActiveObject(kIndex + "SettingsButton"));
    Tap(kIndex + "SettingsButton");
    const std::string page = kPages + "Settings/";
    ASSERT_TRUE(ActiveObject(kPages + "Settings"));
    EXPECT_EQ(Header(), game::LanguageWizard::GetGameText(Row::Index_5));
    EXPECT_EQ(GameObject::Find(page + "LanguageName")->GetComponent<engine::TextLabel>()->text, "English");

    // A flag switches every text and its font, the book's header included.
    auto* music = GameObject::Find(page + "MusicLabel")->GetComponent<engine::TextLabel>();
    const std::string latinFont = music->font;
    Tap(page + "Flag_22");
    EXPECT_EQ(game::LanguageWizard::currentLanguage(), 22);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::LanguageWizard::SavedLanguageKey), 22);
    EXPECT_EQ(music->text, game::LanguageWizard::GetGameText(Row::Settings_4));
    EXPECT_NE(music->font, latinFont);
    EXPECT_EQ(GameObject::Find(page + "LanguageName")->GetComponent<engine::TextLabel>()->text, "日本語");
    EXPECT_EQ(Header(), game::LanguageWizard::GetGameText(Row::Index_5));
    Tap(page + "Flag_10");
    EXPECT_EQ(music->text, "Music");
    EXPECT_EQ(music->font, latinFont);

    // The volume slider, dragged to its left end, silences the music; the switch locks the
    // notifications.
    const engine::Vector2 slider = ScreenPointOf(page + "Volume");
    DragFromTo(slider, slider - engine::Vector2{400.f, 0.f});
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("MUSIC_LEVEL", -1.f), 0.f);
    Tap(page + "Notifications");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NOTIFLOCK", -1), 1);

    const std::size_t opened = engine::Application::OpenedURLs().size();
    Tap(page + "Support");
    ASSERT_EQ(engine::Application::OpenedURLs().size(), opened + 1);
    EXPECT_EQ(engine::Application::OpenedURLs().back().rfind("mailto:support%40mirelot.example?subject=", 0), 0u);

    Back();
    EXPECT_TRUE(ActiveObject(kPages + "Index"));
}

TEST_F(BookTest, CatalogueShowsUnlockedAdultsFirstPagesAndPreviewsTheChosenType) {
    // Thirteen adults unlocked: a full first page of twelve and one more on the next.
    for (int type = 0; type < 13; ++type) game::ColorDataController::UnlockAdultColor(type);
    OpenBook();
    ASSERT_TRUE(ActiveObject(kIndex + "AxologButton"));
    Tap(kIndex + "AxologButton");
    const std::string index = kPages + "Axolog/AxologIndex/";
    ASSERT_TRUE(ActiveObject(kPages + "Axolog/AxologIndex"));
    EXPECT_EQ(Header(), game::LanguageWizard::GetGameText(Row::Index_0));
    auto* loader = GameObject::Find(kPages + "Axolog/AxologIndex")->GetComponent<game::AxologLoader>();
    ASSERT_NE(loader, nullptr);
    const int total = static_cast<int>(game::Skinner::instance()->axolotls.size());
    EXPECT_EQ(loader->PageLimit(), (total - 1) / 12);
    // Hidden buttons are not found by path, so they are read from the loader.
    auto button = [&](int i) { return loader->colorButtons[static_cast<std::size_t>(i)]->gameObject(); };
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(button(i)->GetComponent<engine::Button>()->interactable()) << i;

    // Choosing a type draws its adult and its emoji.
    Tap(index + "Grid/Type4");
    const game::AxolotlType& chosen = *loader->unlockedAxos[4];
    EXPECT_EQ(loader->skinID, chosen.iD);
    EXPECT_EQ(GameObject::Find(index + "Preview/Head")->GetComponent<engine::Image>()->sprite, chosen.head);
    EXPECT_EQ(GameObject::Find(index + "Emoji")->GetComponent<engine::Image>()->sprite, chosen.emoji);

    // The wheel turns to the second page: the rest of the unlocked heads, then the locked ones.
    const int unlocked = static_cast<int>(loader->unlockedAxos.size());
    ASSERT_GE(unlocked, 13);
    ASSERT_LT(unlocked, 24);
    const int firstLocked = unlocked - 12;
    WheelAt(ScreenPointOf(index + "Grid"), {0.f, -1.f});
    EXPECT_EQ(loader->PageID, 1);
    EXPECT_TRUE(button(firstLocked - 1)->GetComponent<engine::Button>()->interactable());
    EXPECT_FALSE(button(firstLocked)->GetComponent<engine::Button>()->interactable());
    // A locked button previews nothing new.
    Tap(index + "Grid/Type" + std::to_string(firstLocked));
    EXPECT_EQ(loader->skinID, chosen.iD);
    // The last page hides the buttons past the catalogue; past it comes the first page.
    for (int i = 1; i < loader->PageLimit(); ++i) Tap(index + "Next");
    EXPECT_EQ(loader->PageID, loader->PageLimit());
    const int onLast = total - loader->PageLimit() * 12;
    EXPECT_TRUE(button(onLast - 1)->activeSelf());
    if (onLast < 12) {
        EXPECT_FALSE(button(onLast)->activeSelf());
    }
    Tap(index + "Next");
    EXPECT_EQ(loader->PageID, 0);

    // Back from the catalogue returns to the index.
    Back();
    EXPECT_TRUE(ActiveObject(kPages + "Index"));
}

} // namespace

namespace {

// Every index label stays inside its button's border in every language: the text is laid out
// at its drawn size within the label, which keeps clear of the rounded edge.
TEST_F(BookTest, IndexLabelsFitInsideTheirButtonsInEveryLanguage) {
    OpenBook();
    for (engine::SystemLanguage language : engine::test::kGameLanguages) {
        game::LanguageWizard::SetLanguage(language);
        Step(2);
        for (const char* name : {"EggMarketButton", "FoodMarketButton", "HatMarketButton", "AxologButton",
                                 "HabitatButton", "ShopButton", "LogBookButton", "SettingsButton"}) {
            SCOPED_TRACE(std::string(name) + " in language " + std::to_string(static_cast<int>(language)));
            GameObject* go = GameObject::Find(kIndex + name + "/Label");
            ASSERT_NE(go, nullptr);
            auto* label = go->GetComponent<engine::TextLabel>();
            const auto* button = static_cast<engine::RectTransform*>(go->transform()->parent());
            const engine::Rect inside = static_cast<engine::RectTransform*>(go->transform())->worldRect();
            const engine::Rect edge = button->worldRect();
            EXPECT_GT(label->Layout().width, inside.width * 0.25f); // laid out with the real font
            EXPECT_LE(label->Layout().width, inside.width + 0.5f);
            EXPECT_LE(label->Layout().height, inside.height + 0.5f);
            // Clear of the border on both sides.
            EXPECT_GE(inside.x - edge.x, 20.f);
            EXPECT_GE(edge.x + edge.width - (inside.x + inside.width), 20.f);
        }
    }
}

} // namespace
