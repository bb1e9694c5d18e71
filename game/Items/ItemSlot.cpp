/*
 * Draws one log cell from the stored unlock state and passes its taps to the log. The state is
 * read in DrawItem, so a later find shows only after the next draw.
 */
#include "game/Items/ItemSlot.h"

#include "engine/ui/Image.h"

#include "game/Items/ItemController.h"
#include "game/Items/ItemLog.h"

namespace game {

void ItemSlot::DrawItem(int id, int room, std::shared_ptr<engine::Sprite> sprite) {
    itemID = id;
    isUnlocked = ItemController::isItemUnlocked(id, room);
    if (auto* image = display.Get()) {
        image->gameObject()->SetActive(true);
        image->sprite = std::move(sprite);
        image->color = isUnlocked ? engine::Color{1.f, 1.f, 1.f, 1.f} : engine::Color{0.f, 0.f, 0.f, 1.f};
    }
    if (button) button->SetInteractable(isUnlocked);
}

// itemID and isUnlocked keep their old values; the inert button stops taps.
void ItemSlot::DisableSlot() {
    if (display) display->gameObject()->SetActive(false);
    if (button) button->SetInteractable(false);
}

void ItemSlot::OnTap() {
    if (auto* log = ItemLog::instance.Get()) log->SelectItem(this);
}

} // namespace game
