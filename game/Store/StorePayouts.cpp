#include "game/Store/StorePayouts.h"

#include "game/Currency/Inventory.h"

#include <array>

namespace game {
namespace {

// By product index: the three pearl packs, the special deal, then the three small deals.
constexpr std::array<StorePayout, 7> kPayouts{{
    {20, 0, true},
    {50, 0, true},
    {100, 0, true},
    {150, 3000, true},
    {1, 0, false},
    {1, 0, false},
    {1, 0, false},
}};

} // namespace

StorePayout StorePayouts::ForIndex(int index) {
    if (index < 0 || index >= static_cast<int>(kPayouts.size())) return {};
    return kPayouts[static_cast<std::size_t>(index)];
}

bool StorePayouts::Credit(int index) {
    const StorePayout payout = ForIndex(index);
    if (payout.gems <= 0 && payout.coins <= 0) return false;
    if (payout.gems > 0) Inventory::AddGem(payout.gems);
    if (payout.coins > 0) Inventory::AddCoins(payout.coins);
    return true;
}

} // namespace game
