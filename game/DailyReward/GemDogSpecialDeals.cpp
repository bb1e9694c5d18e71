/*
 * Follows one deal purchase from tap to result. A tap subscribes to the store's success and
 * failure calls and then starts the buy; either result drops both subscriptions. A success also
 * turns the product's store index into a deal card through FixedIndexes.
 */
#include "game/DailyReward/GemDogSpecialDeals.h"

#include "game/Currency/Inventory.h"
#include "game/Store/QuenStoreManager.h"
#include "game/Store/StoreProduct.h"

namespace game {

using QuenStore::QuenStoreManager;

void GemDogSpecialDeals::TryPurchaseDeal(QuenStore::StoreProduct* button) {
    success_ = QuenStoreManager::successCall().Subscribe(
        [this](const engine::platform::Product& p) { SpecialDealSuccess(p); });
    failure_ =
        QuenStoreManager::failCall().Subscribe([this](const engine::platform::Product& p) { SpecialDealFailed(p); });
    // Starts only after both subscriptions exist, so a result that arrives at once is still heard.
    if (button) button->BuyProductID();
}

void GemDogSpecialDeals::SpecialDealSuccess(const engine::platform::Product& product) {
    success_.Reset();
    failure_.Reset();
    const auto card = FixedIndexes.find(QuenStoreManager::GetIndexWithID(product));
    if (card != FixedIndexes.end()) UnlockCard(card->second);
}

void GemDogSpecialDeals::SpecialDealFailed(const engine::platform::Product&) {
    success_.Reset();
    failure_.Reset();
}

void GemDogSpecialDeals::TriggerGemsReward(int amount) { Inventory::AddGem(amount); }
void GemDogSpecialDeals::TriggerCoinsReward(int amount) { Inventory::AddCoins(amount); }

} // namespace game
