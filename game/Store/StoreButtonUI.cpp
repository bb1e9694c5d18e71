/*
 * Pays a purchase value into the inventory as single units, then one final remainder.
 */
#include "game/Store/StoreButtonUI.h"

#include "game/Currency/Inventory.h"

namespace game {
namespace {
void Add(eCurrencyType type, std::int32_t amount) {
    if (type == eCurrencyType::gem)
        Inventory::AddGem(amount);
    else if (type == eCurrencyType::coin)
        Inventory::AddCoins(amount);
}
} // namespace

void StoreButtonUI::AddStepReward() { Add(type, 1); }

void StoreButtonUI::AddFinalReward() {
    // The steps already paid are not counted; with the defaults, 10 - 5 leaves 5.
    const std::int32_t remainder = PurchaseValue - steps;
    if (remainder > 0) Add(type, remainder);
}

} // namespace game
