#include "engine/platform/DesktopPurchases.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/json/Json.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Resources.h"


namespace engine::platform {
namespace {
std::string LastWord(const std::string& id) {
    auto dot = id.rfind('.');
    return dot == std::string::npos ? id : id.substr(dot + 1);
}

std::string ReadCatalogAsset() {
    auto text = Resources::LoadText(DesktopPurchases::kCatalogAsset);
    if (!text) Log::Warning(std::string("Desktop store: no catalogue asset ") + DesktopPurchases::kCatalogAsset);
    return text.value_or("");
}
} // namespace

DesktopPurchases::DesktopPurchases() : DesktopPurchases(ParseCatalog(ReadCatalogAsset())) {}

DesktopPurchases::DesktopPurchases(std::vector<CatalogEntry> catalog, ServiceDelay delay)
    : catalog_(std::move(catalog)), delay_(delay ? std::move(delay) : LoopTimeDelay()) {}

DesktopPurchases::~DesktopPurchases() = default;

std::vector<DesktopPurchases::CatalogEntry> DesktopPurchases::ParseCatalog(std::string_view json) {
    std::vector<CatalogEntry> out;
    auto parsed = ParseJson(json);
    if (!parsed.ok() || !parsed.value.is_array()) {
        Log::Warning("Desktop store: the product catalogue does not read; no products");
        return out;
    }
    for (const auto& item : parsed.value) {
        if (!item.is_object() || !item.contains("id") || !item["id"].is_string()) {
            Log::Warning("Desktop store: skipping a catalogue entry without an id");
            continue;
        }
        CatalogEntry e;
        e.id = item["id"].get<std::string>();
        auto text = [&](const char* key) {
            auto it = item.find(key);
            return it != item.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        e.metadata.localizedTitle = text("title");
        e.metadata.localizedDescription = text("description");
        e.metadata.localizedPriceString = text("priceText");
        e.metadata.isoCurrencyCode = text("currency");
        if (auto it = item.find("price"); it != item.end() && it->is_number()) e.metadata.localizedPrice = it->get<double>();
        out.push_back(std::move(e));
    }
    return out;
}

const DesktopPurchases::CatalogEntry* DesktopPurchases::Find(const std::string& id) const {
    for (const auto& e : catalog_)
        if (e.id == id) return &e;
    std::string word = LastWord(id);
    for (const auto& e : catalog_)
        if (e.id == word) return &e;
    return nullptr;
}

void DesktopPurchases::Initialize(std::vector<ProductDefinition> definitions, std::weak_ptr<IStoreListener> listener) {
    listener_ = std::move(listener);
    if (initialized_ || initializing_) return;
    initializing_ = true;
    delay_(kInitSeconds, [this, alive = std::weak_ptr<bool>(alive_), definitions = std::move(definitions)] {
        if (alive.expired()) return;
        initializing_ = false;
        products_.clear();
        bool any = false;
        for (const auto& d : definitions) {
            Product p;
            p.definition = d;
            p.storeSpecificId = d.id;
            if (const auto* entry = Find(d.id)) {
                p.metadata = entry->metadata;
                p.availableToPurchase = true;
                any = true;
            }
            products_.push_back(std::move(p));
        }
        auto l = listener_.lock();
        if (!any) {
            products_.clear();
            if (l) l->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
            return;
        }
        initialized_ = true;
        if (l) l->OnInitialized();
    });
}

std::optional<Product> DesktopPurchases::WithId(const std::string& id) {
    for (const auto& p : products_)
        if (p.definition.id == id) return p;
    return std::nullopt;
}

void DesktopPurchases::Fail(const Product& product, PurchaseFailureReason reason) {
    MainThreadQueue::Post([listener = listener_, product, reason] {
        if (auto l = listener.lock()) l->OnPurchaseFailed(product, reason);
    });
}

void DesktopPurchases::InitiatePurchase(const std::string& productId) {
    auto found = WithId(productId);
    Product product = found.value_or(Product{});
    if (!found) product.definition.id = product.storeSpecificId = productId;
    if (!initialized_) return Fail(product, PurchaseFailureReason::PurchasingUnavailable);
    if (!found || !found->availableToPurchase) return Fail(product, PurchaseFailureReason::ProductUnavailable);
    if (purchaseInFlight_ || pending_.count(productId)) return Fail(product, PurchaseFailureReason::ExistingPurchasePending);

    purchaseInFlight_ = true;
    PurchaseOverlay overlay{productId, product.metadata.localizedTitle, product.metadata.localizedPriceString};
    Platform::overlays()->AskPurchase(overlay, [this, alive = std::weak_ptr<bool>(alive_), product](bool buy) mutable {
        if (alive.expired()) return;
        purchaseInFlight_ = false;
        auto l = listener_.lock();
        if (!buy) {
            if (l) l->OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
            return;
        }
        product.transactionId = "desktop-" + std::to_string(++transactions_);
        product.hasReceipt = true;
        Json receipt = Json::object();
        receipt["Store"] = "fake";
        receipt["TransactionID"] = product.transactionId;
        receipt["Payload"] = "ThisIsFakeReceiptData";
        product.receipt = ToJsonText(receipt);
        // Without a listener nobody can finish the purchase: keep it pending, as the store would.
        auto result = l ? l->ProcessPurchase(product) : PurchaseProcessingResult::Pending;
        if (result == PurchaseProcessingResult::Pending) pending_.insert(product.definition.id);
    });
}

void DesktopPurchases::RestoreTransactions(std::function<void(bool, const std::string&)> done) {
    MainThreadQueue::Post([done = std::move(done)] {
        if (done) done(false, "Restoring purchases is not supported on this platform");
    });
}

} // namespace engine::platform
