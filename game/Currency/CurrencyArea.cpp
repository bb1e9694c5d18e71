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
    UpdateCoins(Inventory::GetCoinCount());
    UpdateGems(Inventory::GetGemCount());
}

// The text labels join with the heads-up display.
void CurrencyArea::UpdateCoins(int) {
    if (auto* anim = CurrencyAnimator.Get()) anim->SetTrigger("Pressed");
}

void CurrencyArea::UpdateGems(int) {
    if (auto* anim = CurrencyAnimator.Get()) anim->SetTrigger("Pressed");
}

} // namespace game
