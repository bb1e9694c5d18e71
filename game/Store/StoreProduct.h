#pragma once
// The price label and buy button of one product of the in-app store: "--" until the store is
// ready, then the product's localized price; a tap buys it and makes this button the origin of
// the payout's flights.
#include "engine/core/Coroutine.h"
#include "engine/platform/IPurchases.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

#include <optional>
#include <string>

namespace engine {
class TextLabel;
}

namespace game::QuenStore {

class StoreProduct : public engine::MonoBehaviour {
public:
    static inline const std::string noPrice = "--";

    int index = 0;
    engine::Handle<engine::TextLabel> text;
    std::string id;
    std::optional<engine::platform::Product> product;

    engine::Routine SetProductPrice();
    void ForceProduct(int newIndex);
    void UpdateStorePrice();
    std::string GetCurrentProductName();
    // Bound to the button.
    void BuyProductID();

protected:
    void Start() override;

private:
    // Looks the product up and shows its price.
    void ShowPrice(bool keepCurrency);
    void SetLabel(const std::string& value);

    engine::Coroutine priceRoutine_;
};

} // namespace game::QuenStore
