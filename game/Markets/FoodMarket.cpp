/*
 * Plugs the food catalogue and a coin price into the shared market flow, and passes automatic
 * placement on to the food menu manager.
 */
#include "game/Markets/FoodMarket.h"

#include "engine/core/ProcessReset.h"

#include "game/Markets/AutomaticFoodMenuManager.h"
#include "game/Markets/FoodDataManager.h"
#include "game/Markets/PlaceableMarketSlot.h"

namespace game {
namespace {

engine::ProcessResetRegistration reset{"FoodMarket", [] { FoodMarket::Forget(); }};

const MarketCatalogue kFoods{FoodDataManager::TotalFoods,           &FoodDataManager::isFoodUnlocked,
                             &FoodDataManager::UnlockFood,          &FoodDataManager::LockedFoodCount,
                             &FoodDataManager::GetRandomLockedFood, &FoodDataManager::GetSprite};

} // namespace

FoodMarket::FoodMarket() {
    price = NewFoodPrice;
    currency = eCurrencyType::coin;
}

const MarketCatalogue& FoodMarket::Catalogue() const { return kFoods; }

// Total minus locked is the number owned. With only food 0 open that is 36 - 35 = 1, so the
// purchase is free; after it, 36 - 34 = 2 and the price applies.
bool FoodMarket::IsFree() const { return FoodDataManager::TotalFoods - FoodDataManager::LockedFoodCount() < 2; }

void FoodMarket::PlaceAutomatically(PlaceableMarketSlot& slot, bool) {
    // EquipFood takes no argument, so the slot is recorded before the call.
    SlotToDrop = &slot;
    if (auto* manager = AutomaticFoodMenuManager::instance.Get()) manager->EquipFood();
}

} // namespace game
