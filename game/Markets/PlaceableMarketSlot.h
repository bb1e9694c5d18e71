#pragma once
// A food or hat market slot: a tap on an unlocked item places it at once; a drag carries its
// picture to a placement slot, and a drag shorter than kShortDragSeconds places it as a tap does.
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"

#include "game/Markets/MarketSlot.h"

namespace game {

class PlacingMarket;

class PlaceableMarketSlot : public MarketSlot,
                            public engine::IPointerClickHandler,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler {
public:
    // The drag's own length, in game seconds, under which it counts as a tap.
    static constexpr float kShortDragSeconds = 0.2f;
    float startTime = -100.f;

    void OnTap();
    void StartDrag(engine::Vector2 screenPoint);
    void EndDrag();

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    PlacingMarket* Placing() const;
    bool CanPlace() const;
    bool dragging_ = false;
};

class FoodMarketSlot : public PlaceableMarketSlot {
public:
    int FoodId() const { return id_; }
    void DrawFood(int food) { Draw(food); }
};

class HatsMarketSlot : public PlaceableMarketSlot {
public:
    // The tint of a slot past the end of the hats.
    engine::Color invisibleColor{1.f, 1.f, 1.f, 0.f};
    int HatId() const { return id_; }
    void DrawHat(int hat) { Draw(hat); }
    void DisableHats() { DrawEmpty(); }
    void DrawEmpty() override;
};

} // namespace game
