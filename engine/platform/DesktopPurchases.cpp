/*
 * Plays a store using a local catalogue and a journal of unfinished orders. Initialize matches the
 * game's products with the catalogue after a delay, then hands over the orders left in the
 * journal. InitiatePurchase asks the player, and a yes is put in unfinished_, written to the
 * journal and given to the listener, in that order. An order leaves both places through Finish.
 * Delayed callbacks that use this object check alive_ first, and the listener is held weakly, so
 * either may go away while an answer is outstanding.
 */
#include "engine/platform/DesktopPurchases.h"

#include "engine/core/Application.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/json/Json.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Resources.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace engine::platform {
namespace {
// Gives the text after the last dot, or the whole id when it has none: "com.game.coins" gives
// "coins", and "coins" stays as it is.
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

DesktopPurchases::DesktopPurchases()
    : DesktopPurchases(ParseCatalog(ReadCatalogAsset()), LoopTimeDelay(),
                       Application::persistentDataPath() / kJournalFileName) {}

DesktopPurchases::DesktopPurchases(std::vector<CatalogEntry> catalog, ServiceDelay delay,
                                   std::filesystem::path journalFile)
    : catalog_(std::move(catalog)), delay_(delay ? std::move(delay) : LoopTimeDelay()),
      journalFile_(std::move(journalFile)) {
    // The catalogue has to be in place by now, because LoadJournal looks up titles and prices in
    // it.
    LoadJournal();
}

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
        // A field that is absent or not a string reads as empty, so only a bad id drops an entry.
        auto text = [&](const char* key) {
            auto it = item.find(key);
            return it != item.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        e.metadata.localizedTitle = text("title");
        e.metadata.localizedDescription = text("description");
        e.metadata.localizedPriceString = text("priceText");
        e.metadata.isoCurrencyCode = text("currency");
        if (auto it = item.find("price"); it != item.end() && it->is_number())
            e.metadata.localizedPrice = it->get<double>();
        out.push_back(std::move(e));
    }
    return out;
}

// An exact match anywhere in the catalogue beats a last-word match: with entries "coins" and
// "com.game.coins", asking for "com.game.coins" finds the second whatever their order. The pointer
// leads into catalog_, which is not changed after construction.
const DesktopPurchases::CatalogEntry* DesktopPurchases::Find(const std::string& id) const {
    for (const auto& e : catalog_)
        if (e.id == id) return &e;
    std::string word = LastWord(id);
    for (const auto& e : catalog_)
        if (e.id == word) return &e;
    return nullptr;
}

void DesktopPurchases::Initialize(std::vector<ProductDefinition> definitions, std::weak_ptr<IStoreListener> listener) {
    // The listener is replaced even when the call does nothing else, so a repeated Initialize
    // redirects later callbacks but ignores its new definitions.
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
            // A product missing from the catalogue stays in the list but cannot be bought; one
            // match is enough for initialisation to succeed.
            if (const auto* entry = Find(d.id)) {
                p.metadata = entry->metadata;
                p.availableToPurchase = true;
                any = true;
            }
            products_.push_back(std::move(p));
        }
        auto l = listener_.lock();
        // With no match at all, initialized_ stays false and initializing_ is already cleared, so
        // Initialize can be called again.
        if (!any) {
            products_.clear();
            if (l) l->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
            return;
        }
        // Set before OnInitialized, so the listener can start a purchase from inside that
        // callback.
        initialized_ = true;
        if (l) l->OnInitialized();
        // What an earlier run bought and never finished comes again, oldest first.
        std::vector<std::string> orders;
        // The ids are copied first because a delivery answered Complete erases from unfinished_,
        // which would upset a loop running over it.
        for (const auto& p : unfinished_) orders.push_back(p.transactionId);
        for (const auto& order : orders) Deliver(order);
    });
}

bool DesktopPurchases::IsPending(const std::string& productId) const {
    for (const auto& p : unfinished_)
        if (p.definition.id == productId) return true;
    return false;
}

void DesktopPurchases::ConfirmPendingPurchase(const std::string& productId) {
    for (const auto& p : unfinished_)
        if (p.definition.id == productId) return Finish(p.transactionId);
}

void DesktopPurchases::Deliver(const std::string& transactionId) {
    const Product* found = nullptr;
    for (const auto& p : unfinished_)
        if (p.transactionId == transactionId) found = &p;
    auto l = listener_.lock();
    if (!found || !l) return; // without a listener nobody can finish it: it stays, as in a store
    // A copy, since the listener may confirm the purchase from within ProcessPurchase and so erase
    // the element that found points to.
    const Product product = *found;
    if (l->ProcessPurchase(product) == PurchaseProcessingResult::Complete) Finish(transactionId);
}

void DesktopPurchases::Finish(const std::string& transactionId) {
    const auto before = unfinished_.size();
    std::erase_if(unfinished_, [&](const Product& p) { return p.transactionId == transactionId; });
    // An unknown order id removes nothing and leaves the journal file untouched.
    if (unfinished_.size() != before) WriteJournal();
}

void DesktopPurchases::LoadJournal() {
    if (journalFile_.empty()) return;
    std::ifstream in(journalFile_, std::ios::binary);
    // A file that cannot be opened, as on a first run, simply means no unfinished orders.
    if (!in) return;
    std::stringstream content;
    content << in.rdbuf();
    auto parsed = ParseJson(content.str());
    if (!parsed.ok() || !parsed.value.is_array()) {
        Log::Warning("Desktop store: the journal of unfinished purchases does not read; it is left as it is");
        return;
    }
    for (const auto& item : parsed.value) {
        auto text = [&](const char* key) {
            // An item that is not an object gives empty texts and is dropped by the id check
            // below.
            auto it = item.is_object() ? item.find(key) : item.end();
            return it != item.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        Product p;
        p.definition.id = p.storeSpecificId = text("id");
        p.transactionId = text("transactionId");
        p.receipt = text("receipt");
        p.hasReceipt = true;
        if (p.definition.id.empty() || p.transactionId.empty()) continue;
        // An order whose product has left the catalogue is still kept, only without title and
        // price.
        if (const auto* entry = Find(p.definition.id)) p.metadata = entry->metadata;
        p.availableToPurchase = true;
        unfinished_.push_back(std::move(p));
    }
}

void DesktopPurchases::WriteJournal() const {
    if (journalFile_.empty()) return;
    Json list = Json::array();
    for (const auto& p : unfinished_) {
        Json item = Json::object();
        item["id"] = p.definition.id;
        item["transactionId"] = p.transactionId;
        item["receipt"] = p.receipt;
        list.push_back(std::move(item));
    }
    // A new file renamed over the old one: a kill mid-write leaves the old journal whole.
    std::error_code ec;
    // An error here is not examined on its own: without the folder the stream below fails to open
    // and that is logged.
    if (journalFile_.has_parent_path()) std::filesystem::create_directories(journalFile_.parent_path(), ec);
    auto temporary = journalFile_;
    temporary += ".tmp";
    {
        // The inner block closes the stream before the rename, which some systems refuse for an
        // open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << ToJsonText(list);
        // Flushing pushes out buffered text, so a write error shows here, before the old journal
        // is replaced.
        if (!out.flush()) {
            Log::Error("Desktop store: cannot write the journal of unfinished purchases");
            return;
        }
    }
    std::filesystem::rename(temporary, journalFile_, ec);
    if (ec) Log::Error("Desktop store: cannot replace the journal of unfinished purchases: " + ec.message());
}

std::optional<Product> DesktopPurchases::WithId(const std::string& id) {
    for (const auto& p : products_)
        if (p.definition.id == id) return p;
    return std::nullopt;
}

void DesktopPurchases::Fail(const Product& product, PurchaseFailureReason reason) {
    // Posted so that the listener is not called from inside InitiatePurchase. The message keeps
    // the listener of this moment, even if Initialize sets another before it runs.
    MainThreadQueue::Post([listener = listener_, product, reason] {
        if (auto l = listener.lock()) l->OnPurchaseFailed(product, reason);
    });
}

void DesktopPurchases::InitiatePurchase(const std::string& productId) {
    auto found = WithId(productId);
    Product product = found.value_or(Product{});
    // The failure callback must name the product asked for even when the store does not know it.
    if (!found) product.definition.id = product.storeSpecificId = productId;
    if (!initialized_) return Fail(product, PurchaseFailureReason::PurchasingUnavailable);
    if (!found || !found->availableToPurchase) return Fail(product, PurchaseFailureReason::ProductUnavailable);
    // One purchase panel may be open at a time, whatever the product. A product with an unfinished
    // order is also refused until that order is finished, while other products can still be
    // bought.
    if (purchaseInFlight_ || IsPending(productId)) return Fail(product, PurchaseFailureReason::ExistingPurchasePending);

    purchaseInFlight_ = true;
    PurchaseOverlay overlay{productId, product.metadata.localizedTitle, product.metadata.localizedPriceString};
    Platform::overlays()->AskPurchase(overlay, [this, alive = std::weak_ptr<bool>(alive_), product](bool buy) mutable {
        if (alive.expired()) return;
        // Cleared before the listener is told, so it may start another purchase from its callback.
        purchaseInFlight_ = false;
        auto l = listener_.lock();
        if (!buy) {
            if (l) l->OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
            return;
        }
        // Order ids are unique across runs: an order delivered again must be told from a new one.
        product.transactionId = "desktop-" + Guid::NewGuid().ToString();
        product.hasReceipt = true;
        Json receipt = Json::object();
        receipt["Store"] = "fake";
        receipt["TransactionID"] = product.transactionId;
        receipt["Payload"] = "ThisIsFakeReceiptData";
        product.receipt = ToJsonText(receipt);
        // Bought: it is the store's until the game answers it Complete.
        unfinished_.push_back(product);
        // The journal is written before delivery, so a game killed inside ProcessPurchase finds
        // the order again at its next start.
        WriteJournal();
        Deliver(product.transactionId);
    });
}

void DesktopPurchases::RestoreTransactions(std::function<void(bool, const std::string&)> done) {
    // The refusal is posted too, so done runs after this call has returned.
    MainThreadQueue::Post([done = std::move(done)] {
        if (done) done(false, "Restoring purchases is not supported on this platform");
    });
}

} // namespace engine::platform
