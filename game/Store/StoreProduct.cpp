/*
 * Shows one product's price and starts its purchase. On start, and on each refresh, a coroutine
 * polls once a frame until the store is initialised and then looks the product up; a forced change
 * of product looks it up at once instead.
 */
#include "game/Store/StoreProduct.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/TextLabel.h"

#include "game/Store/QuenStoreManager.h"
#include "game/Store/StoreUI.h"

namespace game::QuenStore {

void StoreProduct::Start() {
    SetLabel(noPrice);
    priceRoutine_ = StartCoroutine(SetProductPrice());
}

void StoreProduct::SetLabel(const std::string& value) {
    if (auto* label = text.Get()) label->SetText(value);
}

engine::Routine StoreProduct::SetProductPrice() {
    while (!QuenStoreManager::IsInitialized()) co_await engine::NextFrame();
    ShowPrice(true);
}

void StoreProduct::ShowPrice(bool keepCurrency) {
    if (index < 0 || index >= QuenStoreManager::productCount) {
        engine::Log::Warning("StoreProduct: no product " + std::to_string(index));
        return;
    }
    id = QuenStoreManager::_products()[static_cast<std::size_t>(index)];
    // Before initialisation the product is left empty, so the label keeps the "--" its callers set
    // first.
    product = QuenStoreManager::IsInitialized() ? engine::platform::Platform::purchases()->WithId(id) : std::nullopt;
    if (!product) return;
    if (keepCurrency)
        engine::PlayerPrefs::SetString(QuenStoreManager::countryCurrencyKey, product->metadata.isoCurrencyCode);
    engine::Log::Info("Set price of " + product->metadata.localizedTitle);
    SetLabel(product->metadata.localizedPriceString);
}

void StoreProduct::ForceProduct(int newIndex) {
    // Ends a pending wait, which would otherwise run ShowPrice a second time and store the
    // currency code.
    StopCoroutine(priceRoutine_);
    index = newIndex;
    SetLabel(noPrice);
    ShowPrice(false);
}

void StoreProduct::UpdateStorePrice() {
    StopCoroutine(priceRoutine_);
    SetLabel(noPrice);
    priceRoutine_ = StartCoroutine(SetProductPrice());
}

std::string StoreProduct::GetCurrentProductName() { return product ? product->metadata.localizedTitle : std::string(); }

void StoreProduct::BuyProductID() {
    // Set before the purchase starts, because StoreUI reads it on completion to place the flights.
    StoreUI::lastCaller = this;
    if (auto* manager = QuenStoreManager::instance()) manager->BuyProductID(index);
}

} // namespace game::QuenStore
