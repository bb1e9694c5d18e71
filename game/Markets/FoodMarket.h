#pragma once
// The food market: new foods for 250 coins, free while the player owns fewer than two. An
// unlocked food is tapped or dragged into the food menu's slots shown on the same page.
#include "game/Markets/PlacingMarket.h"

namespace game {

class FoodMenuSlot;

class FoodMarket : public PlacingMarketOf<FoodMarket> {
public:
    static constexpr std::int32_t NewFoodPrice = 250;

    std::vector<Ref<FoodMenuSlot>> MenuSlots;

    FoodMarket();

    const MarketCatalogue& Catalogue() const override;
    Game::rowIds HeaderRow() const override { return Game::rowIds::Market_1; }
    bool IsFree() const override;
    void PlaceAutomatically(PlaceableMarketSlot& slot, bool tapped) override;

protected:
    eSoundClips PurchaseSound() const override { return eSoundClips::pulpoFood; }
    float FirstWait() const override { return 3.25f; }
    float SecondWait() const override { return 3.5f; }
};

} // namespace game
