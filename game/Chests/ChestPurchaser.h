#pragma once
// The panel that buys a locked chest slot for gems. The price is charged once; when the slot
// needs no buying or the gems are short, the shop opens instead and nothing is charged.
#include "engine/scene/MonoBehaviour.h"

#include <cstdint>

namespace game {

class ChestSlot;

class ChestPurchaser : public engine::MonoBehaviour {
public:
    engine::Handle<ChestSlot> slotToPurchase;
    std::int32_t SlotPrice = 5;

    // Remembers the slot and shows the panel.
    void TryPurchaseChest(ChestSlot* slot);
    void ConfirmPurchase();
    void Close();
};

} // namespace game
