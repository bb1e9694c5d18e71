// The treasures: the catalogue's keys and draw, the log book's pages and cells, the chest's reveal
// popup and the cove that shows what was found.
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

#include "game/Currency/Inventory.h"
#include "game/Items/BFD_Chest.h"
#include "game/Items/ItemController.h"
#include "game/Items/ItemLog.h"
#include "game/Items/ItemPage.h"
#include "game/Items/ItemSlot.h"
#include "game/Items/WorldItemsManager.h"
#include "game/Text/LanguageWizard.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>
#include <set>

namespace game {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// Registers a sprite for each id from 0 to 59 in room 0, so that GetSprite finds pictures without
// asset files, and builds log books of any page size.
class Treasures : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        for (int id = 0; id < 60; ++id)
            engine::Resources::Register<engine::Sprite>(
                ItemController::SpritePath(id, 0),
                engine::Sprite::Create("Item", 8, 8, nullptr, 100.f, {0.5f, 0.5f}, {}));
    }

    // A log book page of `cells` cells, shown.
    ItemLog* MakeLog(int cells) {
        GameObject* root = GameObject::Create("ItemsLog");
        // Kept inactive while the parts are wired; switching it on at the end lets the log draw
        // with its page, dots and labels in place.
        root->SetActive(false);
        auto* log = root->AddComponent<ItemLog>();
        GameObject* pageObject = GameObject::Create("Page", root->transform());
        auto* page = pageObject->AddComponent<ItemPage>();
        log->mainPage = page;
        for (int i = 0; i < cells; ++i) {
            GameObject* cell = GameObject::Create("Cell" + std::to_string(i), pageObject->transform());
            auto* slot = cell->AddComponent<ItemSlot>();
            slot->button = cell->AddComponent<engine::Button>();
            // The picture sits on a child object, so it can be switched off for a cell without an
            // item while the cell itself stays.
            slot->display = GameObject::Create("Picture", cell->transform())->AddComponent<engine::Image>();
        }
        for (int i = 0; i < 4; ++i)
            log->dots.emplace_back(GameObject::Create("Dot", root->transform())->AddComponent<engine::Image>());
        log->selectedRenderer = GameObject::Create("Selected", root->transform())->AddComponent<engine::Image>();
        log->selectedDescription =
            GameObject::Create("Description", root->transform())->AddComponent<engine::TextLabel>();
        root->SetActive(true);
        return log;
    }

    // Callers index the result by item id: on the first page cell 2 is expected to hold item 2, so
    // the cells must come back in the order they were created.
    static std::vector<ItemSlot*> Cells(ItemLog* log) { return log->mainPage->GetComponentsInChildren<ItemSlot>(true); }
};

TEST_F(Treasures, UnlockKeysAndRangeChecks) {
    ItemController::UnlockItem(7, 0);
    // The key puts the room before the id: item 7 of room 0 is ITEM_0_7.
    EXPECT_EQ(PlayerPrefs::GetInt("ITEM_0_7", 0), 1);
    EXPECT_TRUE(ItemController::isItemUnlocked(7, 0));
    engine::LogCapture log;
    // One past the last id, one below the first, and a valid id in a room other than 0. For each,
    // the unlock must have no effect and the sprite lookup must return null.
    for (auto [id, room] : {std::pair{60, 0}, {-1, 0}, {3, 1}}) {
        ItemController::UnlockItem(id, room);
        EXPECT_FALSE(ItemController::isItemUnlocked(id, room));
        EXPECT_EQ(ItemController::GetSprite(id, room), nullptr);
    }
    // Looks at the store itself, because isItemUnlocked could refuse the id by its range and so
    // hide a key that had been written.
    EXPECT_FALSE(PlayerPrefs::HasKey("ITEM_0_60"));
    EXPECT_TRUE(log.Contains("no item"));
    // 59 is the highest valid id, so the range check must still let it through.
    EXPECT_NE(ItemController::GetSprite(59, 0), nullptr);
}

TEST_F(Treasures, TheDrawGivesOnlyMissingItemsThenMinusNinetyNine) {
    // Leaves exactly two items, 17 and 42, for the draw to choose from.
    for (int id = 0; id < 60; ++id)
        if (id != 17 && id != 42) ItemController::UnlockItem(id, 0);
    std::set<int> seen;
    // Fifty draws make it all but certain that both ids turn up. The draw itself must not unlock
    // anything: otherwise the third call would find nothing missing and put -99 into the set.
    for (int i = 0; i < 50; ++i) seen.insert(ItemController::GetRandomItem());
    EXPECT_EQ(seen, (std::set<int>{17, 42}));
    // The key that marks a full collection stays absent as long as the draw still finds a missing
    // item.
    EXPECT_FALSE(PlayerPrefs::HasKey(ItemController::allItemsKey));
    ItemController::UnlockItem(17, 0);
    ItemController::UnlockItem(42, 0);
    engine::LogCapture log;
    // With nothing left the draw does three things: it returns -99, logs the message and stores 1
    // under the all-items key.
    EXPECT_EQ(ItemController::GetRandomItem(), -99);
    EXPECT_TRUE(log.Contains("User has all the items!"));
    EXPECT_EQ(PlayerPrefs::GetInt(ItemController::allItemsKey, 0), 1);
}

TEST_F(Treasures, TheSixtiethFindIsRecordedAtTheNextCheckAndHidesTheHunt) {
    GameObject* hunt = GameObject::Create("TreasureHunt");
    // The accessor returns a reference, so the test can put its own object in the place that the
    // check later switches off.
    ItemController::TreasureHuntObject() = hunt;
    for (int id = 0; id < 59; ++id) ItemController::UnlockItem(id, 0);
    // With 59 of 60 found the check must leave the key unwritten.
    ItemController::CheckHasAllItems();
    EXPECT_FALSE(PlayerPrefs::HasKey(ItemController::allItemsKey));
    ItemController::UnlockItem(59, 0);
    // The full collection is recorded by this check, which also switches off the hunt object.
    ItemController::CheckHasAllItems();
    EXPECT_EQ(PlayerPrefs::GetInt(ItemController::allItemsKey, 0), 1);
    EXPECT_FALSE(hunt->activeSelf());
}

TEST_F(Treasures, AFreshLogBookShowsBlackInertCellsAndTheCellsPastTheLastItemOff) {
    ItemLog* log = MakeLog(16);
    // PageLimit is the index of the last page, not the number of pages: 60 items on 16 cells fill
    // pages 0 to 3.
    EXPECT_EQ(log->mainPage->PageLimit(), 3);
    int drawn = 0, off = 0;
    // Pages 0 to 2 draw 16 cells each, 48 in all; page 3 draws the remaining 12 and switches 4
    // off, which gives the totals of 60 and 4 below.
    for (int page = 0; page <= 3; ++page) {
        for (ItemSlot* cell : Cells(log)) {
            // A cell past the last item has its picture switched off, and its button must be inert
            // as well.
            if (!cell->display->gameObject()->activeSelf()) {
                ++off;
                EXPECT_FALSE(cell->button->interactable());
                continue;
            }
            ++drawn;
            // An item not yet found still gets its own sprite; only the black tint hides what it
            // is.
            EXPECT_EQ(cell->display->color, (engine::Color{0.f, 0.f, 0.f, 1.f}));
            EXPECT_FALSE(cell->button->interactable());
            EXPECT_NE(cell->display->sprite, nullptr);
        }
        // Also runs after page 3, so the loop makes four moves and ends on page 0 again.
        log->MovePagesForward();
    }
    EXPECT_EQ(drawn, 60);
    EXPECT_EQ(off, 4);
    EXPECT_EQ(log->mainPage->PageID, 0); // forward from the last page wraps round
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(log->dots[static_cast<std::size_t>(i)]->gameObject()->activeSelf());
}

TEST_F(Treasures, PagingBackFromTheFirstPageGoesToTheLast) {
    struct Case {
        int cells;
        int lastPage;
    };
    // The last index is the whole part of 60 divided by the cells: 60 / 16 gives 3, 60 / 12 gives
    // 5 and 60 / 7 gives 8.
    for (const Case& c : {Case{16, 3}, Case{12, 5}, Case{7, 8}}) {
        ItemLog* log = MakeLog(c.cells);
        log->MovePagesBackward();
        EXPECT_EQ(log->mainPage->PageID, c.lastPage) << c.cells;
        EXPECT_EQ(log->dots[0]->sprite, log->UnselectedSprite);
        // The old log is destroyed and a frame passes before the next size is built, so the cases
        // don't share a book.
        engine::Destroy(log->gameObject());
        Step();
    }
}

TEST_F(Treasures, TappingABlackCellDoesNothingAndAFoundOneShowsItsPictureAndText) {
    // Unlocked before the book is built, so the first drawing already shows cell 2 as found.
    ItemController::UnlockItem(2, 0);
    ItemLog* log = MakeLog(16);
    std::vector<ItemSlot*> cells = Cells(log);
    // OnTap is called directly, past the button's interactable flag, so the cell itself has to
    // refuse the tap.
    cells[1]->OnTap();
    EXPECT_EQ(log->selectedRenderer->sprite, nullptr);
    EXPECT_TRUE(log->selectedDescription->text.empty());
    EXPECT_TRUE(cells[2]->button->interactable());
    EXPECT_EQ(cells[2]->display->color, engine::Color::white());
    cells[2]->OnTap();
    EXPECT_EQ(log->selectedRenderer->sprite, ItemController::GetSprite(2, 0));
    EXPECT_EQ(log->selectedDescription->text, "Some colors are missing.");
}

TEST_F(Treasures, TheChestRevealPaysFiveCoinsOnceAndReleasesTheCove) {
    GameObject* coveObject = GameObject::Create("Cove");
    auto* cove = coveObject->AddComponent<WorldItemsManager>();
    // The position in the list is the item id, so the cove needs one object for each of the 60
    // ids.
    for (int id = 0; id < 60; ++id) cove->items.emplace_back(GameObject::Create("Item", coveObject->transform()));
    // The test neither shows the cove nor calls InitializeWorld here, so the placing checked at
    // the end comes from closing the popup.
    coveObject->SetActive(false);
    GameObject* popup = GameObject::Create("ChestReveal");
    auto* bfd = popup->AddComponent<BFD_Chest>();
    bfd->itemsWorldManagerRef = cove;
    bfd->itemImage = GameObject::Create("Picture", popup->transform())->AddComponent<engine::Image>();
    bfd->itemDescription = GameObject::Create("Text", popup->transform())->AddComponent<engine::TextLabel>();
    bfd->shareButton = GameObject::Create("Share", popup->transform());
    // Starts hidden, so the check after TriggerBFD proves that the call shows it.
    popup->SetActive(false);

    ItemController::UnlockItem(4, 0);
    bfd->TriggerBFD(4);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_FALSE(bfd->shareButton->activeSelf());
    EXPECT_EQ(bfd->itemDescription->text, "An ancient dreidel.");
    EXPECT_EQ(bfd->itemImage->sprite, ItemController::GetSprite(4, 0));
    const int coins = Inventory::GoldCount();
    // The five coins are credited within this call, before any frame has passed.
    bfd->GiveReward();
    EXPECT_EQ(Inventory::GoldCount(), coins + 5);
    EXPECT_TRUE(bfd->animFinished);
    // Still down while the popup is open; ExitBFD raises it to let the cove's reveal go on.
    EXPECT_FALSE(WorldItemsManager::startBFDShowItemRoutine);
    StepSeconds(2);
    EXPECT_EQ(Inventory::GoldCount(), coins + 5); // the flights are for show
    // Closing also resets animFinished, so the popup is ready for another chest.
    bfd->ExitBFD();
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_FALSE(bfd->animFinished);
    EXPECT_TRUE(WorldItemsManager::startBFDShowItemRoutine);
    // The cove places what was found.
    EXPECT_TRUE(cove->items[4]->activeSelf());
    EXPECT_FALSE(cove->items[5]->activeSelf());
}

TEST_F(Treasures, TheCoveRevealsTheNewestTreasureWithAPuffAfterThePopupCloses) {
    GameObject* coveObject = GameObject::Create("Cove");
    auto* cove = coveObject->AddComponent<WorldItemsManager>();
    for (int id = 0; id < 60; ++id) cove->items.emplace_back(GameObject::Create("Item", coveObject->transform()));
    GameObject* back = GameObject::Create("Back");
    cove->goBackUI = back;
    ItemController::UnlockItem(9, 0);
    // Names the treasure still waiting to be revealed; the cove reads the id from here.
    PlayerPrefs::SetInt(ItemController::lastItemKey, 9);
    // Lowered by hand to play the part of a popup that is still open.
    WorldItemsManager::startBFDShowItemRoutine = false;
    cove->InitializeWorld();
    Step();
    // Item 9 is unlocked, yet the cove holds it back because its reveal is pending.
    EXPECT_FALSE(cove->items[9]->activeSelf());
    StepSeconds(2);
    EXPECT_FALSE(cove->items[9]->activeSelf()); // held while the popup pays
    WorldItemsManager::startBFDShowItemRoutine = true;
    // Once the flag is up the item appears within 0.7 s, and the way back is shown within another
    // 0.6 s.
    StepSeconds(0.7);
    EXPECT_TRUE(cove->items[9]->activeSelf());
    // The reveal is used up: -1 replaces the id, so it is not played again at the next visit.
    EXPECT_EQ(PlayerPrefs::GetInt(ItemController::lastItemKey, 0), -1);
    StepSeconds(0.6);
    EXPECT_TRUE(back->activeSelf());

    // A stored id out of range starts no reveal.
    engine::LogCapture log;
    // Ids run from 0 to 59, so 75 must be logged and skipped, not used as an index into the items.
    PlayerPrefs::SetInt(ItemController::lastItemKey, 75);
    cove->InitializeWorld();
    EXPECT_FALSE(cove->revealing());
    EXPECT_TRUE(log.Contains("LastItemID out of range"));
}

} // namespace
} // namespace game
