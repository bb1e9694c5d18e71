#pragma once
// A market whose unlocked items the player places (the food menu, the hat slot): a tap places
// the item automatically, a drag carries its picture (dragObject) to a placement slot.
#include "game/Markets/Market.h"

#include "engine/core/Vector2.h"

namespace game {

class PlaceableMarketSlot;

class PlacingMarket : public Market {
public:
    // The picture that follows the finger during a drag; it takes no touches.
    Ref<engine::Image> dragObject;
    bool isDraging = false;

    virtual void SetSlotToDrop(PlaceableMarketSlot* slot) = 0;
    // Places the slot's item as a tap does; `tapped` adds the tap's sound where there is one.
    virtual void PlaceAutomatically(PlaceableMarketSlot& slot, bool tapped) = 0;

    void EnableDragObject(int itemId, engine::Vector2 screenPoint);
    void MoveDragObject(engine::Vector2 screenPoint);
    void DisbaleDragObject();

protected:
    void OnPurchaseStarts() override { SetSlotToDrop(nullptr); }
    void OnDisable() override;
};

} // namespace game
