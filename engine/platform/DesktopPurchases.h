#pragma once
// In-app purchases on a desktop. Products and prices come from a data file (the asset
// "DesktopStore/Products": [{"id", "title", "description", "price", "priceText", "currency"}],
// an id matching a product's full identifier or its last dot-separated word). A purchase puts up
// the overlay presenter's Buy/Cancel panel: Buy hands the listener a purchase with a fake
// receipt, Cancel fails it with UserCancelled. Restoring is not supported here.
#include "engine/platform/IPurchases.h"
#include "engine/platform/ServiceDelay.h"

#include <set>
#include <string_view>

namespace engine::platform {

class DesktopPurchases : public IPurchases {
public:
    struct CatalogEntry {
        std::string id;
        ProductMetadata metadata;
    };
    static constexpr const char* kCatalogAsset = "DesktopStore/Products";
    static constexpr double kInitSeconds = 0.2;

    // The catalogue asset of the installed game.
    DesktopPurchases();
    explicit DesktopPurchases(std::vector<CatalogEntry> catalog, ServiceDelay delay = LoopTimeDelay());
    ~DesktopPurchases() override;

    // Entries that do not read are skipped and logged.
    static std::vector<CatalogEntry> ParseCatalog(std::string_view json);

    void Initialize(std::vector<ProductDefinition> products, std::weak_ptr<IStoreListener> listener) override;
    bool IsInitialized() override { return initialized_; }
    std::vector<Product> products() override { return products_; }
    std::optional<Product> WithId(const std::string& id) override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& productId) override { pending_.erase(productId); }
    bool SupportsRestore() override { return false; }
    void RestoreTransactions(std::function<void(bool, const std::string&)> done) override;

    bool IsPending(const std::string& productId) const { return pending_.count(productId) > 0; }

private:
    void Fail(const Product& product, PurchaseFailureReason reason);
    const CatalogEntry* Find(const std::string& id) const;

    std::vector<CatalogEntry> catalog_;
    ServiceDelay delay_;
    std::weak_ptr<IStoreListener> listener_;
    std::vector<Product> products_;
    std::set<std::string> pending_;
    bool initialized_ = false;
    bool initializing_ = false;
    bool purchaseInFlight_ = false;
    int transactions_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace engine::platform
