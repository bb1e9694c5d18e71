/*
 * Remembers the slot the player wants while its panel is open, then settles the purchase on
 * confirmation. Unlocking goes through ChestController, whose event makes the slot redraw itself.
 */
#include "game/Chests/ChestPurchaser.h"

#include "game/Chests/ChestController.h"
#include "game/Chests/ChestSlot.h"
#include "game/Currency/Inventory.h"
#include "game/UI/Switchboard/CanvasManager.h"

namespace game {

void ChestPurchaser::TryPurchaseChest(ChestSlot* slot) {
    slotToPurchase = engine::Handle<ChestSlot>(slot);
    gameObject()->SetActive(true);
}

void ChestPurchaser::ConfirmPurchase() {
    ChestSlot* slot = slotToPurchase.Get();
    // The conditions run left to right, so gems are asked for only once the slot is known to exist
    // and to be locked.
    if (slot && !ChestController::isSlotUnlocked(slot->id) && Inventory::PurchaseWithGems(SlotPrice)) {
        ChestController::UnlockChest(slot->id);
    } else if (auto* cm = CanvasManager::instance.Get()) {
        cm->OpenShop();
    }
    Close();
}

void ChestPurchaser::Close() { gameObject()->SetActive(false); }

} // namespace game
