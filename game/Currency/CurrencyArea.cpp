/*
 * Subscribes two labels to the wallet's change events, then draws both balances once. Later
 * changes arrive through the same update methods, which tolerate a missing label or animator.
 */
#include "game/Currency/CurrencyArea.h"

#include "game/Currency/Inventory.h"

namespace game {

std::string CurrencyArea::PadCount(int n) {
    if (n < 10) return "00" + std::to_string(n);
    if (n < 100) return "0" + std::to_string(n);
    return std::to_string(n);
}

void CurrencyArea::Start() {
    coins_ = Inventory::CoinCountChanged().Subscribe([this](int n) { UpdateCoins(n); });
    gems_ = Inventory::GemCountChanged().Subscribe([this](int n) { UpdateGems(n); });
    // An already loaded wallet raises no event when it is read, so the labels need this first
    // draw.
    UpdateCoins(Inventory::GetCoinCount());
    UpdateGems(Inventory::GetGemCount());
}

void CurrencyArea::UpdateCoins(int n) {
    if (auto* label = coinLabel.Get()) label->SetText(PadCount(n));
    if (auto* anim = CurrencyAnimator.Get()) anim->SetTrigger("Pressed");
}

void CurrencyArea::UpdateGems(int n) {
    if (auto* label = gemLabel.Get()) label->SetText(PadCount(n));
    if (auto* anim = CurrencyAnimator.Get()) anim->SetTrigger("Pressed");
}

} // namespace game
