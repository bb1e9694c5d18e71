#pragma once
// The hat market: new hats for 2 gems, the first one free. An unlocked hat is tapped or
// dragged into the hat slot on the same page, and the pet wears it.
#include "game/Markets/PlacingMarket.h"

#include <functional>

namespace game {

class HatsEquipedSlot;

class HatMarket : public PlacingMarketOf<HatMarket> {
public:
    static constexpr std::int32_t NewHatPrice = 2;

    std::vector<Ref<HatsEquipedSlot>> MenuSlots;

    HatMarket();

    const MarketCatalogue& Catalogue() const override;
    Game::rowIds HeaderRow() const override { return Game::rowIds::Market_3; }
    bool IsFree() const override;
    void PlaceAutomatically(PlaceableMarketSlot& slot, bool tapped) override;
    // Takes the pet's hat off; the pet and this page redraw.
    void UnequipHat();

protected:
    eSoundClips PurchaseSound() const override { return eSoundClips::pulpoHats; }
    float FirstWait() const override { return 3.25f; }
    float SecondWait() const override { return 3.25f; }
    int PageStart() const override;
    void DrawPastEnd(MarketSlot& slot) override;
};

} // namespace game
