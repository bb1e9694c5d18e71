/*
 * Plays a store whose events come only from the test. Initialize stores the products and the
 * listener, FireInitialized makes the catalog visible and tells the listener, and FirePurchase or
 * FirePurchaseFailed then delivers an outcome. InitiatePurchase only records the request, so the
 * test must fire the result itself.
 */
#pragma once
// Purchases for tests: records calls; the test plays the store (FireInitialized, FirePurchase,
// FirePurchaseFailed, ...), calling the listener directly.
#include "engine/platform/IPurchases.h"

#include <set>

namespace engine::platform {

class FakePurchases : public IPurchases {
public:
    std::vector<std::vector<ProductDefinition>> initializeCalls;
    std::vector<std::string> purchaseRequests;
    std::vector<std::string> confirmed;
    // Stays hidden until `initialized` is true: products() returns an empty list before that, and
    // WithId finds nothing.
    std::vector<Product> catalog; // what FireInitialized makes the products
    bool initialized = false;
    bool restoreSupported = false;
    int restoreCount = 0;
    // Weak, so the fake does not keep the listener alive; the Fire methods skip the call once it
    // is gone.
    std::weak_ptr<IStoreListener> listener;

    void Initialize(std::vector<ProductDefinition> products, std::weak_ptr<IStoreListener> l) override {
        initializeCalls.push_back(std::move(products));
        listener = std::move(l);
    }
    bool IsInitialized() override { return initialized; }
    std::vector<Product> products() override { return initialized ? catalog : std::vector<Product>{}; }
    std::optional<Product> WithId(const std::string& id) override {
        for (const auto& p : products())
            if (p.definition.id == id) return p;
        return std::nullopt;
    }
    void InitiatePurchase(const std::string& productId) override { purchaseRequests.push_back(productId); }
    void ConfirmPendingPurchase(const std::string& productId) override { confirmed.push_back(productId); }
    bool SupportsRestore() override { return restoreSupported; }
    void RestoreTransactions(std::function<void(bool, const std::string&)> done) override {
        ++restoreCount;
        // Answers before returning, with success equal to `restoreSupported`; no purchases are
        // replayed.
        if (done) done(restoreSupported, restoreSupported ? "" : "not supported");
    }

    // A product as the store would list it, available to buy.
    static Product MakeProduct(const std::string& id, const std::string& title, const std::string& priceText,
                               const std::string& currency) {
        Product p;
        // Both ids get the same value, so this does not cover a product whose store id differs.
        p.definition.id = p.storeSpecificId = id;
        p.metadata.localizedTitle = title;
        p.metadata.localizedPriceString = priceText;
        p.metadata.isoCurrencyCode = currency;
        p.availableToPurchase = true;
        return p;
    }
    void FireInitialized() {
        // Set before the callback, so a listener that asks for products inside OnInitialized gets
        // the catalog.
        initialized = true;
        if (auto l = listener.lock()) l->OnInitialized();
    }
    void FireInitializeFailed(InitializationFailureReason reason) {
        if (auto l = listener.lock()) l->OnInitializeFailed(reason);
    }
    void FireInitializeFailed(InitializationFailureReason reason, const std::string& message) {
        if (auto l = listener.lock()) l->OnInitializeFailed(reason, message);
    }
    // Returns the listener's answer (Pending when there is no listener).
    PurchaseProcessingResult FirePurchase(const std::string& id) {
        // An id missing from the catalog, or any id before initialization, still yields a product,
        // with the id as title and no price.
        auto p = WithId(id).value_or(MakeProduct(id, id, "", ""));
        p.hasReceipt = true;
        // The count rises with each call, so ids run "fake-1", "fake-2" and stay distinct within
        // one fake, even for the same product.
        p.transactionId = "fake-" + std::to_string(++transactions_);
        auto l = listener.lock();
        return l ? l->ProcessPurchase(p) : PurchaseProcessingResult::Pending;
    }
    void FirePurchaseFailed(const std::string& id, PurchaseFailureReason reason) {
        // The product carries no new transaction id here, and the counter stays put.
        auto p = WithId(id).value_or(MakeProduct(id, id, "", ""));
        if (auto l = listener.lock()) l->OnPurchaseFailed(p, reason);
    }

private:
    int transactions_ = 0;
};

} // namespace engine::platform
