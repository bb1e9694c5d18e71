#pragma once
// The gem dog's window of special deals, sold for real money through the in-app store. The
// store manager credits a deal; this window only follows the purchase.
#include "engine/core/Event.h"
#include "engine/platform/IPurchases.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

#include <map>
#include <vector>

namespace game {

namespace QuenStore {
class StoreProduct;
}

class GemDogSpecialDeals : public engine::MonoBehaviour {
public:
    std::vector<engine::Handle<QuenStore::StoreProduct>> DogDeals;
    // Store product index -> deal card.
    std::map<int, int> FixedIndexes{{8, 0}, {9, 1}, {10, 2}};

    // Bound to a deal's button.
    void TryPurchaseDeal(QuenStore::StoreProduct* button);
    void SpecialDealSuccess(const engine::platform::Product& product);
    void SpecialDealFailed(const engine::platform::Product& product);
    void TriggerGemsReward(int amount);
    void TriggerCoinsReward(int amount);
    void DrawCards() {}
    void UnlockCard(int) {}

private:
    engine::Subscription success_;
    engine::Subscription failure_;
};

} // namespace game
