/*
 * Checks what a food menu shows per slot when it opens: the food itself, the button for an empty
 * slot, or the free-food hint. MakeStore builds a hidden menu with two slots, the test then writes
 * the player's stored state, and activating the menu makes the store read it. Slot 0 holds a food
 * in all the cases, so they differ only in what slot 1 shows.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/Image.h"

#include "game/Feeding/DragFood.h"
#include "game/Feeding/FoodStore.h"
#include "game/Markets/FoodDataManager.h"
#include "game/Tutorial/TutorialManager.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class FoodStoreTest : public engine::test::HeadlessTest {
protected:
    FoodStore* MakeStore() {
        auto* menu = engine::CreateUIObject("Menu");
        // The menu stays inactive while it is wired, so code that runs on enabling finds the three
        // lists already filled.
        menu->SetActive(false);
        auto* store = menu->AddComponent<FoodStore>();
        for (int i = 0; i < 2; ++i) {
            auto* food = engine::CreateUIObject("Food", menu->transform());
            auto* drag = food->AddComponent<DragFood>();
            drag->FoodRenderer = food->AddComponent<engine::Image>();
            store->dragFoods.emplace_back(drag);
            store->noFoodButtons.emplace_back(engine::CreateUIObject("NoFood", menu->transform()));
            store->freeFoodStuff.emplace_back(engine::CreateUIObject("Free", menu->transform()));
        }
        return store;
    }
};

TEST_F(FoodStoreTest, SlotsShowTheirFoodOrTheEmptyButtonAndTheFreeHint) {
    // The empty button follows tutorialDone, while the hint also needs the second food not to be
    // owned: {true, true} keeps the button and drops the hint.
    struct Case {
        bool tutorialDone;
        bool secondFoodOwned;
        bool emptyButton;
        bool freeHint;
    };
    for (const Case c :
         {Case{true, false, true, true}, Case{true, true, true, false}, Case{false, false, false, false}}) {
        // gtest has already run SetUp once, so tearing down first keeps the calls paired and
        // starts each case on a fresh fixture.
        TearDown();
        SetUp();
        if (c.tutorialDone) engine::PlayerPrefs::SetString(TutorialManager::firstTutorialKey, "DONE");
        if (c.secondFoodOwned) FoodDataManager::UnlockFood(3);
        // Only slot 0 is assigned; slot 1 stays unset and is the one the case columns describe.
        FoodDataManager::SetSlotFood(0, 0);
        auto* store = MakeStore();
        store->gameObject()->SetActive(true);
        EXPECT_TRUE(store->dragFoods[0]->gameObject()->activeSelf());
        EXPECT_FALSE(store->noFoodButtons[0]->activeSelf());
        EXPECT_FALSE(store->freeFoodStuff[0]->activeSelf());
        EXPECT_FALSE(store->dragFoods[1]->gameObject()->activeSelf());
        EXPECT_EQ(store->noFoodButtons[1]->activeSelf(), c.emptyButton);
        EXPECT_EQ(store->freeFoodStuff[1]->activeSelf(), c.freeHint);
    }
}

} // namespace
} // namespace game
