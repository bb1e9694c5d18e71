/*
 * Shows, moves and hides the one picture that stands for the dragged item. isDraging gates the
 * moves, so EnableDragObject sets it before placing the picture for the first time, and a late
 * move after the drag has ended is ignored.
 */
#include "game/Markets/PlacingMarket.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace game {

void PlacingMarket::EnableDragObject(int itemId, engine::Vector2 screenPoint) {
    auto* image = dragObject.Get();
    if (!image) return;
    image->sprite = Catalogue().sprite(itemId);
    image->raycastTarget = false; // the drop goes to the slot under it
    image->gameObject()->SetActive(true);
    isDraging = true;
    MoveDragObject(screenPoint);
}

void PlacingMarket::MoveDragObject(engine::Vector2 screenPoint) {
    auto* image = dragObject.Get();
    if (!image || !isDraging) return;
    auto* parent = dynamic_cast<engine::RectTransform*>(image->transform()->parent());
    engine::Vector3 world;
    // When the parent is no RectTransform or the point can't be projected onto it, the picture
    // keeps its last position.
    if (parent && engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(parent, screenPoint, nullptr, world))
        image->transform()->SetPosition(world);
}

void PlacingMarket::DisbaleDragObject() {
    if (auto* image = dragObject.Get()) image->gameObject()->SetActive(false);
    isDraging = false;
}

void PlacingMarket::OnDisable() {
    DisbaleDragObject();
    SetSlotToDrop(nullptr);
}

} // namespace game
