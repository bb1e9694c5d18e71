#pragma once
// The shop page: shows each completed purchase as a stream of flights from the product's button
// into the currency counter (the store manager has credited it already) and reports the
// player's first purchase to analytics. Also the gem-to-coin button of the page.
#include "engine/core/Event.h"
#include "engine/platform/IPurchases.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

#include <string>

namespace engine {
class Transform;
}

namespace game {

namespace QuenStore {
class StoreProduct;
}
class StoreButtonUI;

class StoreUI : public engine::MonoBehaviour {
public:
    static inline const std::string firstPurchaseKey = "FirstPurchase";
    // The timestamp-store date of the player's first run.
    static inline const std::string firstLoginKey = "FirstLogin";
    static constexpr int gemsToCoins = 300;

    // The product button of the last purchase started: where the flights start.
    static inline engine::Handle<QuenStore::StoreProduct> lastCaller;

    void PurchaseCompleted(const engine::platform::Product& product);
    // Fly the amount into the counter; 12 or less simply appears (it is credited already).
    void CallGemReward(int value);
    void CallCoinReward(int value);
    // Bound to a button: one gem for 300 coins, credited at once.
    void TransformGemsToCoins(engine::Transform* from);
    void TriggerTestStorePurcaseGems(StoreButtonUI* button) { (void)button; }

    // "FirstLogin" for a player who has none: the first run's day.
    static void EnsureFirstLogin();
    // "Normal", "Special Deal" or "Other" for the first-purchase event.
    static std::string PurchaseType(int index);

protected:
    void Start() override;

private:
    void ShowFlights(int value, bool gems);

    engine::Subscription completed_;
};

} // namespace game
