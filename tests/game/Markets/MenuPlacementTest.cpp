// Placing foods in the feeding menu and hats in the hat slots: the automatic placement's order,
// a drop clearing the slot that held the same item, and the stored values of a hat moved away or
// taken off. Each case builds the food market with three menu slots on an empty store.
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include "game/Markets/AutomaticFoodMenuManager.h"
#include "game/Markets/FoodDataManager.h"
#include "game/Markets/FoodMarket.h"
#include "game/Markets/FoodMenuSlot.h"
#include "game/Markets/HatMarket.h"
#include "game/Markets/HatsDataManager.h"
#include "game/Markets/HatsEquipedSlot.h"
#include "game/Markets/PlaceableMarketSlot.h"

#include "support/HeadlessFixture.h"

#include <array>

using namespace game;
using engine::GameObject;

namespace {

// The store holds what each slot contains and the slot objects show it; the cases act on the slots
// and then compare the store with the expected menu.
class MenuPlacementTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Foods 0 to 5 are unlocked, which covers the placing cases; the locked case uses 30,
        // outside this range.
        for (int food = 0; food < 6; ++food) FoodDataManager::UnlockFood(food);
        GameObject* page = GameObject::Create("FoodMarket");
        market = page->AddComponent<FoodMarket>();
        manager = page->AddComponent<AutomaticFoodMenuManager>();
        for (int i = 0; i < 3; ++i) {
            auto* slot =
                GameObject::Create("MenuSlot" + std::to_string(i), page->transform())->AddComponent<FoodMenuSlot>();
            slot->id = i;
            slot->FoodRenderer = GameObject::Create("Food", slot->transform())->AddComponent<engine::Image>();
            // The market and the manager each keep their own list of the slots. Both are filled in
            // id order, which makes slot 0 the first one for the automatic placement.
            market->MenuSlots.emplace_back(slot);
            manager->allMySlots.emplace_back(slot);
            slots[static_cast<std::size_t>(i)] = slot;
        }
        item = GameObject::Create("MarketSlot", page->transform())->AddComponent<FoodMarketSlot>();
        item->market = market;
        Step();
    }

    // Writes all three slots, so nothing is left over from the case before, then redraws each one
    // to match the store.
    void Menu(std::array<int, 3> foods) {
        for (int i = 0; i < 3; ++i) {
            FoodDataManager::SetSlotFood(i, foods[static_cast<std::size_t>(i)]);
            slots[static_cast<std::size_t>(i)]->DrawFood();
        }
    }
    static std::array<int, 3> Stored() {
        return {FoodDataManager::GetSlotFood(0), FoodDataManager::GetSlotFood(1), FoodDataManager::GetSlotFood(2)};
    }
    // The market slot showing `food` is the one being placed.
    void Placing(int food) {
        item->Draw(food);
        // The field is static and keeps its value until it is set again, so one call can serve
        // several drops.
        FoodMarket::SlotToDrop = item;
    }

    FoodMarket* market = nullptr;
    AutomaticFoodMenuManager* manager = nullptr;
    std::array<FoodMenuSlot*, 3> slots{};
    FoodMarketSlot* item = nullptr;
};

struct TapCase {
    const char* name;
    std::array<int, 3> before;
    int tapped;
    std::array<int, 3> after;
};

TEST_F(MenuPlacementTest, TapPlacesTheFoodByTheMenuRules) {
    // An entry is the food id in slots 0, 1 and 2, with -1 for empty. The slots are taken in
    // order, and the first that is empty or already holds the food decides. With {0, -1, 2} and
    // food 2, slot 1 is empty and comes first, so it takes the food and slot 2 is cleared. With
    // {0, 1, -1} and food 1, slot 1 already holds it, so the empty slot 2 is not used.
    const TapCase cases[] = {
        {"already there: nothing changes", {0, 1, -1}, 1, {0, 1, -1}},
        {"first empty slot", {0, -1, -1}, 3, {0, 3, -1}},
        {"empty slot before a duplicate, which is cleared", {0, -1, 2}, 2, {0, 2, -1}},
        {"every slot full: the first is replaced", {0, 1, 2}, 3, {3, 1, 2}},
        {"empty menu", {-1, -1, -1}, 5, {5, -1, -1}},
    };
    for (const TapCase& c : cases) {
        Menu(c.before);
        Placing(c.tapped);
        manager->EquipFood();
        EXPECT_EQ(Stored(), c.after) << c.name;
        // What each slot says it holds must agree with the store, including a slot that was
        // cleared as a duplicate.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(slots[static_cast<std::size_t>(i)]->HasFood(), c.after[static_cast<std::size_t>(i)] >= 0)
                << c.name << " slot " << i;
    }
}

TEST_F(MenuPlacementTest, DropMovesTheFoodFromTheSlotThatHeldIt) {
    Menu({0, 2, -1});
    Placing(2);
    // Slot 0 takes food 2 and slot 1, which held it, is emptied. Food 0 is replaced, not swapped
    // into slot 1.
    slots[0]->Drop();
    EXPECT_EQ(Stored(), (std::array<int, 3>{2, -1, -1}));
    EXPECT_FALSE(slots[1]->HasFood());
    // With nothing being placed a drop changes nothing.
    FoodMarket::SlotToDrop = nullptr;
    slots[2]->Drop();
    EXPECT_EQ(Stored(), (std::array<int, 3>{2, -1, -1}));
    // A tapped menu slot gives its food back.
    slots[0]->UnequipFood();
    EXPECT_EQ(Stored(), (std::array<int, 3>{-1, -1, -1}));
}

TEST_F(MenuPlacementTest, ALockedFoodIsNeverPlaced) {
    // Two slots are left empty, so a refusal can only come from the lock and not from a full menu.
    Menu({0, -1, -1});
    Placing(30); // never unlocked
    manager->EquipFood();
    // The drop is a second way into the menu and must refuse a locked food by itself.
    slots[1]->Drop();
    EXPECT_EQ(Stored(), (std::array<int, 3>{0, -1, -1}));
}

TEST_F(MenuPlacementTest, HatsMoveBetweenSlotsAndComeOff) {
    HatsDataManager::UnlockHat(4);
    GameObject* page = GameObject::Create("HatMarket");
    page->SetActive(false); // wired first, then shown, as the book shows it
    auto* hats = page->AddComponent<HatMarket>();
    std::array<HatsEquipedSlot*, 2> hatSlots{};
    int redressed = 0;
    for (int i = 0; i < 2; ++i) {
        auto* slot =
            GameObject::Create("HatSlot" + std::to_string(i), page->transform())->AddComponent<HatsEquipedSlot>();
        slot->id = i;
        slot->HatRenderer = GameObject::Create("Hat", slot->transform())->AddComponent<engine::Image>();
        slot->crossToUnequip = GameObject::Create("Cross", slot->transform());
        // Stands in for dressing the pet and counts how often a slot asks for it.
        slot->redressPet = [&redressed] { ++redressed; };
        hats->MenuSlots.emplace_back(slot);
        hatSlots[static_cast<std::size_t>(i)] = slot;
    }
    auto* hatItem = GameObject::Create("MarketSlot", page->transform())->AddComponent<HatsMarketSlot>();
    hatItem->market = hats;
    page->SetActive(true);
    Step();
    EXPECT_FALSE(hatSlots[0]->crossToUnequip->activeSelf());

    hatItem->Draw(4);
    HatMarket::SlotToDrop = hatItem;
    hatSlots[1]->Drop();
    EXPECT_EQ(HatsDataManager::GetCurrentHat(1), 4);
    // Places the same hat without setting SlotToDrop again, so the drop before it must have left
    // that field in place.
    hatSlots[0]->EquipHatID();
    EXPECT_EQ(HatsDataManager::GetCurrentHat(0), 4);
    // A hat that moved away leaves -1 in its old slot, while taking one off stores NoHat. Code
    // that reads a slot has to treat both as empty, as the hidden cross shows.
    EXPECT_EQ(HatsDataManager::GetCurrentHat(1), -1); // moved away
    EXPECT_TRUE(hatSlots[0]->crossToUnequip->activeSelf());
    EXPECT_FALSE(hatSlots[1]->crossToUnequip->activeSelf());
    // One call for each of the two placings; emptying slot 1 during the move does not ask for
    // another.
    EXPECT_EQ(redressed, 2);

    // Called on the market without naming a slot; the worn hat in slot 0 has to come off.
    hats->UnequipHat();
    EXPECT_EQ(HatsDataManager::GetCurrentHat(0), HatsDataManager::NoHat);
    EXPECT_FALSE(hatSlots[0]->crossToUnequip->activeSelf());
}

} // namespace
