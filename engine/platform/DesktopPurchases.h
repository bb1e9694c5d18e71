#pragma once
// In-app purchases on a desktop. Products and prices come from a data file (the asset
// "DesktopStore/Products": [{"id", "title", "description", "price", "priceText", "currency"}],
// an id matching a product's full identifier or its last dot-separated word). A purchase puts up
// the overlay presenter's Buy/Cancel panel: Buy hands the listener a purchase with a fake
// receipt, Cancel fails it with UserCancelled. Restoring is not supported here.
// As a real store does, a purchase stays unfinished until the listener answers it Complete (or
// it is confirmed later): unfinished purchases are kept in a journal file and delivered again,
// with the same order id, after the next initialisation, so a game killed while it processed
// one still gets it.
#include "engine/platform/IPurchases.h"
#include "engine/platform/ServiceDelay.h"

#include <filesystem>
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
    static constexpr const char* kJournalFileName = "purchases-unfinished.json";

    // The catalogue asset of the installed game, the journal in Application::persistentDataPath().
    DesktopPurchases();
    // `journalFile` empty: unfinished purchases are kept for this run only.
    explicit DesktopPurchases(std::vector<CatalogEntry> catalog, ServiceDelay delay = LoopTimeDelay(),
                              std::filesystem::path journalFile = {});
    ~DesktopPurchases() override;

    // Entries that do not read are skipped and logged.
    static std::vector<CatalogEntry> ParseCatalog(std::string_view json);

    void Initialize(std::vector<ProductDefinition> products, std::weak_ptr<IStoreListener> listener) override;
    bool IsInitialized() override { return initialized_; }
    std::vector<Product> products() override { return products_; }
    std::optional<Product> WithId(const std::string& id) override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& productId) override;
    bool SupportsRestore() override { return false; }
    void RestoreTransactions(std::function<void(bool, const std::string&)> done) override;

    bool IsPending(const std::string& productId) const;
    // Purchases bought but not yet answered Complete, oldest first.
    const std::vector<Product>& unfinished() const { return unfinished_; }

private:
    void Fail(const Product& product, PurchaseFailureReason reason);
    const CatalogEntry* Find(const std::string& id) const;
    // Hands an unfinished purchase to the listener; Complete finishes it.
    void Deliver(const std::string& transactionId);
    void Finish(const std::string& transactionId);
    void LoadJournal();
    void WriteJournal() const;

    std::vector<CatalogEntry> catalog_;
    ServiceDelay delay_;
    std::weak_ptr<IStoreListener> listener_;
    std::vector<Product> products_;
    std::filesystem::path journalFile_;
    std::vector<Product> unfinished_;
    bool initialized_ = false;
    bool initializing_ = false;
    bool purchaseInFlight_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace engine::platform
