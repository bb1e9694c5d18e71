#pragma once
// A market whose unlocked items the player places (the food menu, the hat slot): a tap places
// the item automatically, a drag carries its picture (dragObject) to a placement slot.
#include "engine/core/Vector2.h"

#include "game/Markets/Market.h"
#include "game/Markets/PlaceableMarketSlot.h"

namespace game {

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

// What the food and hat markets share besides: the first market of the kind as `instance`, and
// the market slot being placed.
template <typename Self>
class PlacingMarketOf : public PlacingMarket {
public:
    static inline Ref<Self> instance;
    static inline Ref<PlaceableMarketSlot> SlotToDrop;

    void SetSlotToDrop(PlaceableMarketSlot* slot) override { SlotToDrop = slot; }
    // The item being placed, -1 when none.
    static int Dropped() {
        const auto* slot = SlotToDrop.Get();
        return slot ? slot->id() : -1;
    }
    // Forgets both (process reset).
    static void Forget() {
        instance = nullptr;
        SlotToDrop = nullptr;
    }

protected:
    void Awake() override {
        if (!instance) instance = static_cast<Self*>(this);
    }
    void OnDestroy() override {
        if (instance.Get() == this) instance = nullptr;
    }
};

} // namespace game
