#include "game/Markets/FoodMarket.h"

#include "engine/core/ProcessReset.h"
#include "game/Markets/AutomaticFoodMenuManager.h"
#include "game/Markets/FoodDataManager.h"
#include "game/Markets/PlaceableMarketSlot.h"

namespace game {
namespace {

engine::ProcessResetRegistration reset{"FoodMarket", [] {
    FoodMarket::instance = nullptr;
    FoodMarket::SlotToDrop = nullptr;
}};

const MarketCatalogue kFoods{FoodDataManager::TotalFoods, &FoodDataManager::isFoodUnlocked, &FoodDataManager::UnlockFood,
                             &FoodDataManager::LockedFoodCount, &FoodDataManager::GetRandomLockedFood,
                             &FoodDataManager::GetSprite};

} // namespace

FoodMarket::FoodMarket() {
    price = NewFoodPrice;
    currency = eCurrencyType::coin;
}

const MarketCatalogue& FoodMarket::Catalogue() const { return kFoods; }

bool FoodMarket::IsFree() const { return FoodDataManager::TotalFoods - FoodDataManager::LockedFoodCount() < 2; }

void FoodMarket::Awake() {
    if (!instance) instance = this;
}

void FoodMarket::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void FoodMarket::SetSlotToDrop(PlaceableMarketSlot* slot) { SlotToDrop = slot; }

int FoodMarket::DroppedFood() {
    const auto* slot = SlotToDrop.Get();
    return slot ? slot->id() : -1;
}

void FoodMarket::PlaceAutomatically(PlaceableMarketSlot& slot, bool) {
    SlotToDrop = &slot;
    if (auto* manager = AutomaticFoodMenuManager::instance.Get()) manager->EquipFood();
}

} // namespace game
