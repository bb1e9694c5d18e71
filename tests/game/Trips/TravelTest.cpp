// The trips: the energy the map stickers bring, the brewing schedule, and a whole trip from the
// button to the chest brewing in its slot.
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

#include "game/Chests/AxolotlChest.h"
#include "game/Chests/ChestController.h"
#include "game/Chests/ChestSlot.h"
#include "game/Items/ItemController.h"
#include "game/Pet/PetBehaviour.h"
#include "game/Pet/PetInput.h"
#include "game/Stickers/StickerController.h"
#include "game/Trips/TravelBehaviour.h"
#include "game/Tutorial/TutorialManager.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>
#include <set>

namespace game {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// A small stage for whole trips: a pet with its chest, a travel bar, one button and a single chest
// slot. With one slot, a chest stored at index 0 is enough to make every slot full.
class Trips : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        fakes().trustedClock->Set(engine::DateTime(2026, 5, 1, 12, 0, 0));
        GameObject* cam = GameObject::Create("Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0.f, 0.f, -10.f});
        cam->AddComponent<engine::Camera>();
        GameObject* petObject = GameObject::Create("Pet");
        // The pet starts at y -1 while the camera is at y 0, so a return to the camera's height
        // can be told from a return to the starting place.
        petObject->transform()->SetPosition({0.5f, -1.f, 0.f});
        pet = petObject->AddComponent<PetBehaviour>();
        // The chest is a child of the pet and so moves with it. It starts hidden, which lets a
        // test wait for the trip to show it.
        GameObject* chestObject = GameObject::Create("Chest", petObject->transform());
        chest = chestObject->AddComponent<AxolotlChest>();
        chest->chestRenderer = chestObject->AddComponent<engine::SpriteRenderer>();
        chestObject->SetActive(false);
        pet->Chest = chest;
        slot = GameObject::Create("Slot0")->AddComponent<ChestSlot>();
        GameObject::Create("Stickers")->AddComponent<StickerController>();
        travel = GameObject::Create("Travel")->AddComponent<TravelBehaviour>();
        travel->fill = GameObject::Create("Fill")->AddComponent<engine::Image>();
        button = GameObject::Create("Care")->AddComponent<engine::Button>();
        travel->buttons = {button};
        // Closes the loop from the tap to the slot: the pet's chest reports that it was redeemed,
        // and the travel code then stores it and ends the trip.
        chest->onRedeemed.AddListener([this] { travel->RedeemChest(); });
        Step();
    }

    // Raises the tap event directly instead of injecting a pointer, so the pet's place on the
    // screen does not matter.
    void TapPet() {
        engine::PointerEventData data(nullptr);
        PetInput::TapInput().Invoke(data);
    }

    // From the trip's start to the chest in slot 0.
    void RunTrip() {
        // A full bar is needed to start. The tap has to wait for CarriesChest, because only then
        // is there a chest to redeem. The limits are in frames: 60 * 10 is ten seconds at 60
        // frames a second.
        travel->AddTravelEnergy(100);
        travel->Trigger();
        ASSERT_TRUE(StepUntil([&] { return travel->CarriesChest; }, 60 * 10));
        TapPet();
        ASSERT_TRUE(StepUntil([&] { return !travel->isTraveling; }, 60 * 6));
    }

    PetBehaviour* pet = nullptr;
    AxolotlChest* chest = nullptr;
    ChestSlot* slot = nullptr;
    TravelBehaviour* travel = nullptr;
    engine::Button* button = nullptr;
};

TEST_F(Trips, EnergyFillsByMapsAndStopsAtAHundred) {
    // Four maps of 25 fill the bar, and the fifth is cut off at 100 instead of reaching 125. The
    // image shows the value as a fraction, so 100 becomes a fill of 1.
    const float expected[] = {25.f, 50.f, 75.f, 100.f, 100.f};
    for (float e : expected) {
        travel->AddTravelEnergy(25);
        EXPECT_FLOAT_EQ(travel->value, e);
    }
    EXPECT_FLOAT_EQ(travel->fill->fillAmount, 1.f);
}

TEST_F(Trips, BrewingScheduleRunsOverTheFirstFourteenChestsThenThirtyToThirtyFour) {
    struct Case {
        int stored;
        int minutesMin, minutesMax;
        int storedAfter;
    };
    // The stored number is the count of chests already scheduled. A count of 6 gives the seventh
    // time, 10 minutes, and is saved as 7. The count of 13 uses the last fixed time, 35 minutes,
    // and becomes 14. From 14 on the time is drawn from 30 to 34 and the count stays put. A
    // negative count is treated like one past the end and is left unchanged.
    for (const Case& c : {Case{0, 1, 1, 1}, Case{1, 3, 3, 2}, Case{6, 10, 10, 7}, Case{13, 35, 35, 14},
                          Case{14, 30, 34, 14}, Case{500, 30, 34, 500}, Case{-3, 30, 34, -3}}) {
        PlayerPrefs::SetInt(TravelBehaviour::chestScheduleKey, c.stored);
        const int m = TravelBehaviour::NextBrewingMinutes();
        EXPECT_GE(m, c.minutesMin) << c.stored;
        EXPECT_LE(m, c.minutesMax) << c.stored;
        EXPECT_EQ(PlayerPrefs::GetInt(TravelBehaviour::chestScheduleKey, 0), c.storedAfter) << c.stored;
    }
    // Later draws cover the whole range.
    std::set<int> seen;
    // The last case left -3 in the store, so each of these draws comes from the random range. With
    // five equally likely values, 200 draws would practically never miss one.
    for (int i = 0; i < 200; ++i) seen.insert(TravelBehaviour::NextBrewingMinutes());
    EXPECT_EQ(seen, (std::set<int>{30, 31, 32, 33, 34}));
}

TEST_F(Trips, ATripBringsAChestThatBrewsInTheFirstFreeSlot) {
    travel->AddTravelEnergy(100);
    const float startY = pet->transform()->position().y;
    travel->Trigger();
    EXPECT_TRUE(travel->isTraveling);
    // The energy is spent and the button locked within Trigger itself, before any frame runs, so a
    // second press cannot start another trip.
    EXPECT_FLOAT_EQ(travel->value, 0.f);
    EXPECT_FALSE(button->interactable());
    StepSeconds(0.5);
    EXPECT_GT(pet->transform()->position().y, startY + 5.f);
    // The chest becomes visible some time before the pet counts as carrying it, hence two separate
    // waits.
    ASSERT_TRUE(StepUntil([&] { return chest->gameObject()->activeSelf(); }, 60 * 3));
    ASSERT_TRUE(StepUntil([&] { return travel->CarriesChest; }, 60 * 6));
    EXPECT_NEAR(pet->transform()->position().y, 0.f, 1e-3f); // back at the camera's height
    EXPECT_TRUE(chest->waitingForTap());
    TapPet();
    // The tap takes the chest at once, with no frame in between, but isTraveling stays true until
    // the closing part of the trip has run.
    EXPECT_FALSE(chest->gameObject()->activeSelf());
    EXPECT_FALSE(travel->CarriesChest);
    ASSERT_TRUE(StepUntil([&] { return !travel->isTraveling; }, 60 * 6));
    EXPECT_EQ(ChestController::GetSlotState(0), eChestSlotState::Brewing);
    // This is the first chest, so the schedule gives one minute and its count goes from 0 to 1.
    EXPECT_EQ(ChestController::GetChestOpenDate(0), fakes().trustedClock->Now() + engine::TimeSpan::FromMinutes(1));
    EXPECT_TRUE(ItemController::IsValidItem(ChestController::GetChestItem(0), 0));
    EXPECT_EQ(PlayerPrefs::GetInt(TravelBehaviour::chestScheduleKey, 0), 1);
    EXPECT_TRUE(button->interactable());
    TapPet(); // the chest was taken: a further tap changes nothing
    EXPECT_EQ(ChestController::GetSlotState(0), eChestSlotState::Brewing);
}

TEST_F(Trips, FullSlotsRefuseATripAndNothingMoves) {
    // Slot 0 is the only slot, so this leaves no room for a new chest.
    ChestController::SetChest(0, 0, 1, fakes().trustedClock->Now());
    engine::LogCapture log;
    const engine::Vector3 at = pet->transform()->position();
    travel->AddTravelEnergy(100);
    travel->Trigger();
    StepSeconds(1);
    EXPECT_TRUE(log.Contains("Oh no! No Chests avaiable"));
    EXPECT_FALSE(travel->isTraveling);
    EXPECT_EQ(pet->transform()->position(), at);
    // A refused trip costs nothing: the bar is still full and can be used once a slot is free.
    EXPECT_FLOAT_EQ(travel->value, 100.f);
}

TEST_F(Trips, WithEveryTreasureFoundTheChestBrewsCoins) {
    // Ids 0 to 59 are unlocked before the trip, so there is no treasure left to draw. The chest
    // then holds CoinChestItem, and a direct draw returns NoItemLeft.
    for (int id = 0; id < 60; ++id) ItemController::UnlockItem(id, 0);
    RunTrip();
    EXPECT_EQ(ChestController::GetChestItem(0), ChestController::CoinChestItem);
    EXPECT_EQ(PlayerPrefs::GetInt(ItemController::allItemsKey, 0), 1);
    EXPECT_EQ(ItemController::GetRandomItem(), ItemController::NoItemLeft);
}

TEST_F(Trips, TheSixthMapPopOfARunIsACoin) {
    PlayerPrefs::SetString(TutorialManager::axologTutorialKey, "DONE");
    engine::LogCapture log;
    // The bar stays empty and the slot free throughout, so only the count of maps can turn a pop
    // into a coin. SpawnedMaps stops at 5, because coins do not add to it.
    for (int i = 0; i < 7; ++i) travel->SpawnRandomUnlockedSticker();
    std::vector<std::string> kinds;
    // The kind of each pop is read from the log; lines other than exactly Map or Coin are ignored.
    for (const auto& [level, line] : log.Lines())
        if (line == "Map" || line == "Coin") kinds.push_back(line);
    EXPECT_EQ(kinds, (std::vector<std::string>{"Map", "Map", "Map", "Map", "Map", "Coin", "Coin"}));
    EXPECT_EQ(travel->SpawnedMaps, 5);
}

TEST_F(Trips, MapsNeedTheCatalogueTutorialRoomInTheBarAndAFreeSlot) {
    struct Case {
        const char* name;
        bool tutorial;
        float energy;
        bool slotFree;
        const char* kind;
    };
    // The first case meets all three conditions, and each of the others breaks just one, so a coin
    // there points to that condition.
    for (const Case& c : {Case{"all met", true, 50.f, true, "Map"}, Case{"no tutorial", false, 50.f, true, "Coin"},
                          Case{"full bar", true, 100.f, true, "Coin"}, Case{"full slots", true, 50.f, false, "Coin"}}) {
        // Clears the tutorial mark and the stored chest of the case before, which would otherwise
        // carry over.
        PlayerPrefs::DeleteAll();
        if (c.tutorial) PlayerPrefs::SetString(TutorialManager::axologTutorialKey, "DONE");
        if (!c.slotFree) ChestController::SetChest(0, 0, 1, fakes().trustedClock->Now());
        travel->value = c.energy;
        // Keeps the limit of five maps a run out of the result.
        travel->SpawnedMaps = 0;
        // A new capture for each case, so a Map or Coin line from an earlier one cannot satisfy
        // the check.
        engine::LogCapture log;
        travel->SpawnRandomUnlockedSticker();
        EXPECT_TRUE(log.Contains(c.kind)) << c.name;
    }
}

} // namespace
} // namespace game
