/*
 * Opens the book, then activates the card and gives it the sprite; the item id and room are not
 * used.
 */
#include "game/Items/BFDNewItem.h"

#include "engine/ui/Image.h"

#include "game/UI/Switchboard/CanvasManager.h"

namespace game {

void BFDNewItem::Trigger(int, int, std::shared_ptr<engine::Sprite> sprite) {
    if (auto* cm = CanvasManager::instance.Get()) cm->OpenBook(true);
    gameObject()->SetActive(true);
    if (itemDisplay) itemDisplay->sprite = std::move(sprite);
}

} // namespace game
