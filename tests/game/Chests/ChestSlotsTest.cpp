// The chest slots: states derived from the store and the trusted clock, a tap per state, the
// purchase of a slot, and stored values out of range.
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

#include "game/Chests/ChestController.h"
#include "game/Chests/ChestPurchaser.h"
#include "game/Chests/ChestSlot.h"
#include "game/Chests/PopUpChest.h"
#include "game/Currency/Inventory.h"
#include "game/Items/BFD_Chest.h"
#include "game/Items/ItemController.h"
#include "game/Time/DateEvents.h"
#include "game/UI/Switchboard/CanvasManager.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::TimeSpan;
using S = eChestSlotState;

// Builds just enough of the interface for the slots to act on: a canvas with the shop inside the
// book, a reveal, a purchase panel and one slot object per chest. Most tests fill a slot through
// ChestController, move the clock or tap, then check the stored keys, the balance and which
// objects are active.
class ChestSlots : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // A fixed time, so a chest's state changes only when a test moves the clock or writes a
        // new opening date.
        fakes().trustedClock->Set(engine::DateTime(2026, 5, 1, 12, 0, 0));
        auto* root = GameObject::Create("Canvas");
        cm = root->AddComponent<CanvasManager>();
        cm->hud.mainUI = GameObject::Create("Hud", root->transform());
        cm->book.bookMenu = GameObject::Create("Book", root->transform());
        // The shop is a child of the book, so it is visible only while both are active. ShopOpen()
        // therefore asks for the state in the hierarchy and not for the shop's own flag.
        cm->book.Shop = GameObject::Create("Shop", cm->book.bookMenu->transform());
        cm->book.bookMenu->SetActive(false);
        cm->book.Shop->SetActive(false);
        GameObject* reveal = GameObject::Create("ChestReveal");
        bfd = reveal->AddComponent<BFD_Chest>();
        reveal->SetActive(false);
        cm->reveals.BfdChest = reveal;
        GameObject* panel = GameObject::Create("Purchaser");
        purchaser = panel->AddComponent<ChestPurchaser>();
        panel->SetActive(false);
        for (int i = 0; i < ChestController::TotalChests; ++i) {
            auto* slot = GameObject::Create("Slot" + std::to_string(i))->AddComponent<ChestSlot>();
            // Id and purchaser are set before the Step() at the end of SetUp, after which the
            // controller finds each slot under its id.
            slot->id = i;
            slot->purchaser = purchaser;
            // Loops over the addresses of the three members, so that each new object is stored
            // back in the slot.
            for (auto* group : {&slot->AdGroup, &slot->GoldGroup, &slot->ReadyGroup}) {
                GameObject* go = GameObject::Create("Group", slot->transform());
                go->SetActive(false);
                *group = go;
            }
            slots.push_back(slot);
        }
        Step();
    }

    engine::DateTime Now() { return fakes().trustedClock->Now(); }
    bool ShopOpen() const { return cm->book.Shop->activeInHierarchy(); }

    CanvasManager* cm = nullptr;
    BFD_Chest* bfd = nullptr;
    ChestPurchaser* purchaser = nullptr;
    std::vector<ChestSlot*> slots;
};

TEST_F(ChestSlots, AFreshInstallHasSlotZeroEmptyAndTwoLockedSlots) {
    EXPECT_EQ(ChestController::GetSlotState(0), S::Empty);
    EXPECT_EQ(ChestController::GetSlotState(1), S::Locked);
    EXPECT_EQ(ChestController::GetSlotState(2), S::Locked);
    // Slot 0 is the only unlocked slot, and it is empty. Locked slots offer no room, as the next
    // test shows.
    EXPECT_FALSE(ChestController::AreChestsFull());
    EXPECT_EQ(ChestController::GetFreeChestSlot(), slots[0]);
    EXPECT_EQ(ChestController::ActiveChests().size(), 3u);
}

TEST_F(ChestSlots, OneFilledSlotAndTwoLockedOnesAreFull) {
    ChestController::SetChest(0, 0, 7, Now() + TimeSpan::FromMinutes(1));
    // Full means that no unlocked slot is empty. Unlocking slot 2 adds an empty one, and slot 1 is
    // passed over because it is still locked.
    EXPECT_TRUE(ChestController::AreChestsFull());
    EXPECT_EQ(ChestController::GetFreeChestSlot(), nullptr);
    ChestController::UnlockChest(2);
    EXPECT_FALSE(ChestController::AreChestsFull());
    EXPECT_EQ(ChestController::GetFreeChestSlot(), slots[2]);
}

TEST_F(ChestSlots, StateAroundTheOpeningInstant) {
    const engine::DateTime opens = Now() + TimeSpan::FromMinutes(1);
    ChestController::SetChest(0, 0, 3, opens);
    struct Case {
        TimeSpan offset;
        S expected;
    };
    // The comparison is strict: at the opening instant itself the chest still brews, and it is
    // ready only once the clock is past it. Nothing is written between the cases, so the state
    // comes from the stored date and the clock alone.
    for (const Case& c : {Case{TimeSpan::FromSeconds(-1), S::Brewing}, Case{TimeSpan::FromSeconds(0), S::Brewing},
                          Case{TimeSpan::FromSeconds(1), S::Ready}, Case{TimeSpan::FromHours(30), S::Ready}}) {
        fakes().trustedClock->Set(opens + c.offset);
        EXPECT_EQ(ChestController::GetSlotState(0), c.expected) << c.offset.TotalSeconds();
    }
}

TEST_F(ChestSlots, SetChestWritesTheKeysAndRaisesFilled) {
    std::vector<int> filled;
    auto sub = ChestController::OnSlotFilled().Subscribe([&](int i) { filled.push_back(i); });
    // The arguments are slot, chest type, item and opening date. The item goes under the plain
    // slot key and the type under its own.
    ChestController::SetChest(0, 2, 41, Now() + TimeSpan::FromMinutes(5));
    EXPECT_EQ(PlayerPrefs::GetInt("CHEST_SLOT_0", -1), 41);
    EXPECT_EQ(PlayerPrefs::GetInt("CHEST_SLOT_TYPE_0", -1), 2);
    EXPECT_EQ(DateEvents::GetDate("CHEST_SLOT_DATE_0"), Now() + TimeSpan::FromMinutes(5));
    EXPECT_EQ(filled, std::vector<int>{0});
}

TEST_F(ChestSlots, BrewingSlotCountsDownAndTurnsReady) {
    ChestController::SetChest(0, 0, 3, Now() + TimeSpan::FromSeconds(61));
    Step(2);
    EXPECT_EQ(slots[0]->TimerLabel.Get(), nullptr); // no label in this scene: nothing to write
    EXPECT_FALSE(slots[0]->ReadyGroup->activeSelf());
    // 62 seconds pass the opening at 61 by one, which matters because the exact instant still
    // counts as brewing. The frames stepped next give the slot time to switch its groups.
    fakes().trustedClock->Advance(TimeSpan::FromSeconds(62));
    StepSeconds(1.1);
    EXPECT_TRUE(slots[0]->ReadyGroup->activeSelf());
    EXPECT_FALSE(slots[0]->GoldGroup->activeSelf());
    EXPECT_FALSE(slots[0]->AdGroup->activeSelf());
}

TEST_F(ChestSlots, OpeningAReadyChestRevealsUnlocksAndEmptiesKeepingTheType) {
    ChestController::SetChest(0, 1, 12, Now() - TimeSpan::FromSeconds(1));
    slots[0]->OnTap();
    EXPECT_TRUE(bfd->gameObject()->activeSelf());
    EXPECT_TRUE(ItemController::isItemUnlocked(12, 0));
    EXPECT_EQ(ChestController::GetSlotState(0), S::Empty);
    EXPECT_FALSE(PlayerPrefs::HasKey("CHEST_SLOT_0"));
    // Emptying removes the item key and resets the date to NeverDate(), but the type key survives.
    // A leftover type therefore does not mean that the slot holds a chest.
    EXPECT_EQ(PlayerPrefs::GetInt("CHEST_SLOT_TYPE_0", -1), 1);
    EXPECT_EQ(ChestController::GetChestOpenDate(0), DateEvents::NeverDate());
}

TEST_F(ChestSlots, ABrewingChestOpensForAHundredCoinsAndNinetyNineOpenTheShop) {
    struct Case {
        int coins;
        bool opens;
    };
    for (const Case& c : {Case{99, false}, Case{100, true}, Case{150, true}}) {
        // Adds the difference, so the balance is exactly c.coins whatever the case before left.
        // After the first case, for example, 99 coins remain and 1 is added to make 100.
        Inventory::AddCoins(c.coins - Inventory::GoldCount());
        cm->book.Shop->SetActive(false);
        ChestController::SetChest(0, 0, 5, Now() + TimeSpan::FromMinutes(10));
        slots[0]->OnTap();
        EXPECT_EQ(ChestController::GetSlotState(0), c.opens ? S::Empty : S::Brewing) << c.coins;
        EXPECT_EQ(Inventory::GoldCount(), c.opens ? c.coins - 100 : c.coins) << c.coins;
        EXPECT_EQ(ShopOpen(), !c.opens) << c.coins;
        // The chest that 99 coins could not open is still brewing and is cleared here before the
        // next case.
        ChestController::EmptyChest(0);
    }
}

TEST_F(ChestSlots, TheAdOfferMakesATapOnABrewingChestDoNothing) {
    // More than the price of 100, so a lack of coins cannot be what stops the tap. The active ad
    // group alone does.
    Inventory::AddCoins(500);
    ChestController::SetChest(0, 0, 5, Now() + TimeSpan::FromMinutes(10));
    slots[0]->AdGroup->SetActive(true);
    slots[0]->OnTap();
    EXPECT_EQ(ChestController::GetSlotState(0), S::Brewing);
    EXPECT_EQ(Inventory::GoldCount(), 500);
}

TEST_F(ChestSlots, BuyingASlotChargesOnceAndOtherwiseOpensTheShop) {
    struct Case {
        const char* name;
        int slot;
        int gems;
        bool unlocked; // the slot after the purchase
        int gemsAfter;
        bool shop;
    };
    // A slot costs five gems. Five are spent down to 0, four are kept and lead to the shop, and an
    // already unlocked slot takes none of the 9 gems but opens the shop as well.
    for (const Case& c : {Case{"five gems", 1, 5, true, 0, false}, Case{"four gems", 1, 4, false, 4, true},
                          Case{"already unlocked", 0, 9, true, 9, true}}) {
        // SetUp appends to this vector, so without the clear slots[1] would still be a slot from
        // the previous case's scene.
        slots.clear();
        SetUp(); // a fresh store for each case
        Inventory::AddGem(c.gems);
        slots[static_cast<std::size_t>(c.slot)]->OnTap(); // a locked slot shows the panel; slot 0 is empty
        // Called directly because a tap on slot 0 does not bring up the panel. Confirming then
        // closes the panel whether or not the purchase went through.
        purchaser->TryPurchaseChest(slots[static_cast<std::size_t>(c.slot)]);
        EXPECT_TRUE(purchaser->gameObject()->activeSelf()) << c.name;
        purchaser->ConfirmPurchase();
        EXPECT_EQ(ChestController::isSlotUnlocked(c.slot), c.unlocked) << c.name;
        EXPECT_EQ(Inventory::GemCount(), c.gemsAfter) << c.name;
        EXPECT_EQ(ShopOpen(), c.shop) << c.name;
        EXPECT_FALSE(purchaser->gameObject()->activeSelf()) << c.name;
        if (c.unlocked && c.slot == 1) {
            EXPECT_EQ(ChestController::GetSlotState(1), S::Empty);
        }
    }
}

TEST_F(ChestSlots, StoredValuesOutOfRangeReadAsAbsentAndAreLogged) {
    engine::LogCapture log;
    // An unknown item reads as no chest, but reading does not repair the store: the bad value
    // stays until something overwrites it. An unknown type reads as 0, and a slot index outside 0
    // to 2 reads as locked.
    PlayerPrefs::SetInt("CHEST_SLOT_0", 999);
    EXPECT_EQ(ChestController::GetSlotState(0), S::Empty);
    PlayerPrefs::SetInt("CHEST_SLOT_0", -99);
    EXPECT_EQ(ChestController::GetSlotState(0), S::Empty);
    PlayerPrefs::SetInt("CHEST_SLOT_TYPE_0", 7);
    EXPECT_EQ(ChestController::GetChestType(0), 0);
    EXPECT_EQ(ChestController::GetSlotState(3), S::Locked);
    EXPECT_EQ(ChestController::GetSlotState(-1), S::Locked);
    ChestController::SetChest(5, 0, 1, Now());
    // A refused write changes nothing, so the earlier -99 must still be there. The default of 0
    // passed to the check below would show up if the key had been removed.
    ChestController::SetChest(0, 0, 60 + 1, Now());
    EXPECT_FALSE(PlayerPrefs::HasKey("CHEST_SLOT_5"));
    EXPECT_EQ(PlayerPrefs::GetInt("CHEST_SLOT_0", 0), -99);
    EXPECT_TRUE(log.Contains("unknown item"));
    EXPECT_TRUE(log.Contains("unknown chest type"));
    EXPECT_TRUE(log.Contains("out of range"));
    EXPECT_TRUE(log.Contains("SetChest refused"));
}

TEST_F(ChestSlots, ACoinChestOpensForAHundredCoins) {
    // This item stands for coins: opening it pays 100 and empties the slot without showing the
    // reveal.
    ChestController::SetChest(0, 0, ChestController::CoinChestItem, Now() - TimeSpan::FromSeconds(1));
    const int coins = Inventory::GoldCount();
    slots[0]->OnTap();
    EXPECT_EQ(Inventory::GoldCount(), coins + 100); // no flight manager here: paid at once
    EXPECT_FALSE(bfd->gameObject()->activeSelf());
    EXPECT_EQ(ChestController::GetSlotState(0), S::Empty);
}

TEST_F(ChestSlots, PopUpActsOnTheFirstSlotInEachState) {
    ChestController::UnlockChest(1);
    ChestController::SetChest(1, 0, 4, Now() - TimeSpan::FromSeconds(5));
    GameObject* go = GameObject::Create("PopUpChest");
    // Kept inactive while its slots and buttons are assigned, so that activating it further down
    // finds them all in place.
    go->SetActive(false);
    auto* popUp = go->AddComponent<PopUpChest>();
    for (auto* s : slots) popUp->slots.emplace_back(s);
    for (auto* b : {&popUp->OpenButton, &popUp->TriggerButton, &popUp->UnlockButton})
        *b = GameObject::Create("Button", go->transform())->AddComponent<engine::Button>();
    go->SetActive(true);
    // Slot 0 is empty, slot 1 ready and slot 2 locked. So there is a chest to open and a slot to
    // unlock, but none brewing for the trigger button.
    EXPECT_TRUE(popUp->OpenButton->gameObject()->activeSelf());
    EXPECT_FALSE(popUp->TriggerButton->gameObject()->activeSelf());
    EXPECT_TRUE(popUp->UnlockButton->interactable());
    popUp->TryTriggerSlot(); // nothing brews: nothing happens, the popup stays
    EXPECT_TRUE(go->activeSelf());
    // Skips the empty slot 0 and opens slot 1, whose item is 4; acting on a slot also closes the
    // popup.
    popUp->TryOpenSlot();
    EXPECT_TRUE(ItemController::isItemUnlocked(4, 0));
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(ChestSlots, SlotsOfADestroyedSceneHearNoMoreEvents) {
    engine::Destroy(slots[0]->gameObject());
    // Lets the destruction finish before the next call raises the filled event that this slot
    // listened to.
    Step();
    ChestController::SetChest(0, 0, 1, Now()); // would redraw the destroyed slot
    EXPECT_EQ(ChestController::GetFreeChestSlot(), nullptr);
    auto* again = GameObject::Create("Slot0")->AddComponent<ChestSlot>();
    again->id = 0;
    Step();
    // A new slot with the same id takes over the place of the destroyed one, as happens when a
    // scene is loaded again.
    EXPECT_EQ(ChestController::ActiveChests().at(0).Get(), again);
}

} // namespace
} // namespace game
