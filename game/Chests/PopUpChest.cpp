/*
 * Sets its buttons from the slots' states each time it is enabled, and passes a press to the
 * slot's own tap handling, so prices and rewards stay decided there.
 */
#include "game/Chests/PopUpChest.h"

#include "game/Chests/ChestSlot.h"

namespace game {

bool PopUpChest::Any(eChestSlotState state) const {
    for (const auto& slot : slots) {
        if (slot && slot->state() == state) return true;
    }
    return false;
}

void PopUpChest::OnEnable() {
    if (OpenButton) OpenButton->gameObject()->SetActive(Any(eChestSlotState::Ready));
    if (TriggerButton) {
        if (OpenButton && OpenButton->gameObject()->activeSelf())
            TriggerButton->gameObject()->SetActive(false);
        else if (Any(eChestSlotState::Brewing))
            TriggerButton->gameObject()->SetActive(true);
    }
    if (UnlockButton) UnlockButton->SetInteractable(Any(eChestSlotState::Locked));
}

// List order decides which slot is first. Without a match nothing is tapped and the popup stays
// open.
void PopUpChest::TapFirst(eChestSlotState state) {
    for (const auto& slot : slots) {
        if (slot && slot->state() == state) {
            slot->OnTap();
            Disable();
            return;
        }
    }
}

} // namespace game
