/*
 * Pointer events on a market slot become either a tap that places its item at once or a drag run
 * through the slot's market. StartDrag hides the slot's own picture, registers the slot with the
 * market and notes the time; OnDrag moves the market's drag picture, and EndDrag restores the
 * slot. dragging_ ties these together, so move and end events after a refused start do nothing.
 */
#include "game/Markets/PlaceableMarketSlot.h"

#include "engine/core/Time.h"

#include "game/Markets/PlacingMarket.h"

namespace game {

PlacingMarket* PlaceableMarketSlot::Placing() const { return dynamic_cast<PlacingMarket*>(market.Get()); }

bool PlaceableMarketSlot::CanPlace() const {
    const auto* image = picture.Get();
    return Unlocked() && image && image->gameObject()->activeSelf() && Placing();
}

void PlaceableMarketSlot::OnTap() {
    if (!CanPlace()) return;
    Placing()->PlaceAutomatically(*this, true);
}

void PlaceableMarketSlot::StartDrag(engine::Vector2 screenPoint) {
    if (!CanPlace()) return;
    dragging_ = true;
    // While the picture is hidden CanPlace() is false, so a click that arrives during the drag
    // places nothing.
    picture->gameObject()->SetActive(false);
    PlacingMarket* m = Placing();
    m->SetSlotToDrop(this);
    m->EnableDragObject(id_, screenPoint);
    startTime = engine::Time::time();
}

void PlaceableMarketSlot::EndDrag() {
    if (!dragging_) return;
    dragging_ = false;
    PlacingMarket* m = Placing();
    if (m) m->DisbaleDragObject();
    if (auto* image = picture.Get()) image->gameObject()->SetActive(true);
    // Released 0.1 s after StartDrag the item is placed here; after 0.5 s it is not. The lock is
    // checked again because it may have changed during the drag.
    if (m && Unlocked() && engine::Time::time() - startTime <= kShortDragSeconds) m->PlaceAutomatically(*this, false);
}

void PlaceableMarketSlot::OnPointerClick(engine::PointerEventData&) { OnTap(); }
void PlaceableMarketSlot::OnBeginDrag(engine::PointerEventData& e) { StartDrag(e.position); }

void PlaceableMarketSlot::OnDrag(engine::PointerEventData& e) {
    if (!dragging_) return;
    if (PlacingMarket* m = Placing()) m->MoveDragObject(e.position);
}

void PlaceableMarketSlot::OnEndDrag(engine::PointerEventData&) { EndDrag(); }

void HatsMarketSlot::DrawEmpty() {
    id_ = -1;
    if (auto* image = picture.Get()) {
        image->gameObject()->SetActive(true);
        image->color = invisibleColor;
    }
    if (Lock) Lock->SetActive(false);
}

} // namespace game
