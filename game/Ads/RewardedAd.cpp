/*
 * Credits the wallet first, then starts the coin flights from the bubble, or from this component's
 * own position when no bubble object is set.
 */
#include "game/Ads/RewardedAd.h"

#include "game/Currency/Inventory.h"
#include "game/UI/UiWorldPoint.h"

namespace game {

void RewardedAd::Pay() {
    Inventory::AddCoins(rewardQuantity);
    FlyCoinsForShow(rewardedAdObject ? UiWorldPoint(rewardedAdObject->transform()) : transform()->position());
}

} // namespace game
