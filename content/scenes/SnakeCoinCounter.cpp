/*
 * Keeps a label in step with the wallet: it subscribes to count changes, then draws the current
 * count itself, so the label is right before any change arrives.
 */
#include "content/scenes/SnakeCoinCounter.h"

#include "game/Currency/CurrencyArea.h"
#include "game/Currency/Inventory.h"

namespace content {

void SnakeCoinCounter::Start() {
    coins_ = game::Inventory::CoinCountChanged().Subscribe([this](int n) { Draw(n); });
    Draw(game::Inventory::GetCoinCount());
}

void SnakeCoinCounter::Draw(int coins) {
    if (auto* l = label.Get()) l->SetText(game::CurrencyArea::PadCount(coins));
}

} // namespace content
