#pragma once
// The in-app purchase service: initialise with product definitions and a listener, products with
// their store metadata, start a purchase, answer a processed purchase Complete or Pending,
// restore where the store supports it. Listener calls arrive on the main thread; the listener is
// held weakly, so a listener that is gone is not called.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
    std::string localizedTitle;
    std::string localizedDescription;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
};

struct Product {
    ProductDefinition definition;
    std::string storeSpecificId;
    ProductMetadata metadata;
    bool availableToPurchase = false;
    bool hasReceipt = false;
    std::string receipt;
    std::string transactionId;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
enum class PurchaseProcessingResult { Complete, Pending };

std::string_view ToString(InitializationFailureReason reason);
std::string_view ToString(PurchaseFailureReason reason);

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class IPurchases {
public:
    virtual ~IPurchases() = default;
    virtual void Initialize(std::vector<ProductDefinition> products, std::weak_ptr<IStoreListener> listener) = 0;
    virtual bool IsInitialized() = 0;
    virtual std::vector<Product> products() = 0;
    virtual std::optional<Product> WithId(const std::string& id) = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Finishes a purchase that ProcessPurchase answered Pending.
    virtual void ConfirmPendingPurchase(const std::string& productId) = 0;
    virtual bool SupportsRestore() = 0;
    // `done(success, error)`.
    virtual void RestoreTransactions(std::function<void(bool, const std::string&)> done) = 0;
};

} // namespace engine::platform
