/*
 * Connects the game to the platform's purchase service and pays out what is bought.
 * QuenStoreManager starts the initialisation in Awake and sends purchase requests; the answers
 * arrive at StoreListener, which keeps the controller, credits the product and hides the loading
 * overlay. Both share the process-wide StoreState, so a purchase can be credited even while no
 * manager exists. A usable order id is saved together with its credit and looked up before the
 * next one, so a purchase delivered twice is paid once.
 */
#include "game/Store/QuenStoreManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/json/Json.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"

#include "framework/Core/Settings.h"

#include "game/Store/StorePayouts.h"
#include "game/Store/StoreUI.h"

#include <memory>
#include <sstream>

namespace game::QuenStore {
namespace {

using engine::Log;
using engine::PlayerPrefs;
using engine::platform::InitializationFailureReason;
using engine::platform::Platform;
using engine::platform::PurchaseFailureReason;
using engine::platform::PurchaseProcessingResult;

// The service's answers; one per process, as the purchase service holds its listener for good.
class StoreListener : public engine::platform::IStoreListener {
public:
    void OnInitialized() override;
    void OnInitializeFailed(InitializationFailureReason reason) override;
    void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override;
    PurchaseProcessingResult ProcessPurchase(const QuenStoreManager::Product& product) override;
    void OnPurchaseFailed(const QuenStoreManager::Product& product, PurchaseFailureReason reason) override;
};

// Outlives the manager component: when a manager is destroyed only instance is cleared, while the
// controller, the listener and the event subscribers stay for the next one.
struct StoreState {
    engine::Handle<QuenStoreManager> instance;
    std::shared_ptr<engine::platform::IPurchases> controller; // set once initialised
    std::shared_ptr<StoreListener> listener;
    bool isInitializing = false;
    QuenStoreManager::QuenStoreEvent successCall;
    QuenStoreManager::QuenStoreEvent failCall;
};

StoreState& State() {
    static StoreState state;
    return state;
}

// Dropping the controller and the flag makes IsInitialized false again, so the next manager's
// Awake starts a new initialisation.
engine::ProcessResetRegistration reset{"QuenStoreManager", [] {
                                           auto& s = State();
                                           s.instance = nullptr;
                                           s.controller.reset();
                                           s.listener.reset();
                                           s.isInitializing = false;
                                           s.successCall.Clear();
                                           s.failCall.Clear();
                                       }};

std::vector<std::string> CreditedOrders() {
    std::vector<std::string> orders;
    std::istringstream lines(PlayerPrefs::GetString(QuenStoreManager::creditedOrdersKey));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) orders.push_back(line);
    return orders;
}

// An order id goes into the one-a-line list only when it is one line.
bool StorableOrderId(const std::string& id) { return !id.empty() && id.find_first_of("\r\n") == std::string::npos; }

// Appends without looking for a duplicate. The id must have passed StorableOrderId, since a line
// break inside it would be read back as two orders.
void RecordCredited(const std::string& orderId) {
    std::string list = PlayerPrefs::GetString(QuenStoreManager::creditedOrdersKey);
    // Closes an unfinished last line first: a stored "A1" followed by "B2" must read back as two
    // ids, not as "A1B2".
    if (!list.empty() && list.back() != '\n') list += '\n';
    PlayerPrefs::SetString(QuenStoreManager::creditedOrdersKey, list + orderId + "\n");
}

// Enough receipt to tell a subscription's state; the packs are consumables, so this only logs.
bool ReceiptHasSubscriptionInfo(const std::string& receipt) {
    auto parsed = engine::ParseJson(receipt);
    if (!parsed.ok() || !parsed.value.is_object()) return false;
    const auto& r = parsed.value;
    if (!r.contains("Store") || !r.contains("Payload") || !r["Store"].is_string()) return false;
    const std::string store = r["Store"].get<std::string>();
    // For these two stores the name is enough and the payload is not read; a Google Play receipt
    // has to show the nested fields below.
    if (store == "AppleAppStore" || store == "MacAppStore") return true;
    if (store != "GooglePlay" || !r["Payload"].is_string()) return false;
    auto payload = engine::ParseJson(r["Payload"].get<std::string>());
    if (!payload.ok() || !payload.value.is_object() || !payload.value.contains("json")) return false;
    // Here and for developerPayload the value may be an object or a string that itself holds JSON.
    // Both forms are unwrapped, and the is_object check that follows turns down anything else.
    auto json = payload.value["json"].is_string() ? engine::ParseJson(payload.value["json"].get<std::string>()).value
                                                  : payload.value["json"];
    if (!json.is_object() || !json.contains("developerPayload")) return false;
    auto developer = json["developerPayload"].is_string()
                         ? engine::ParseJson(json["developerPayload"].get<std::string>()).value
                         : json["developerPayload"];
    return developer.is_object() && developer.contains("is_free_trial") &&
           developer.contains("has_introductory_price_trial");
}

void StoreListener::OnInitialized() {
    auto& s = State();
    PlayerPrefs::SetInt(QuenStoreManager::lastSubscriptionCheckKey, 0);
    Log::Info("OnInitialized: PASS");
    // From here on IsInitialized is true, which opens BuyProductID, the name lookups and
    // RestorePurchases.
    s.controller = Platform::purchases();
    const auto products = s.controller->products();
    // The first product speaks for the whole store's currency; an empty product list leaves the
    // stored code as it was.
    if (!products.empty())
        PlayerPrefs::SetString(QuenStoreManager::countryCurrencyKey, products.front().metadata.isoCurrencyCode);
    // This pass over the products only writes to the log; crediting is left to ProcessPurchase.
    for (const auto& p : products) {
        if (!p.availableToPurchase) continue;
        if (!p.hasReceipt) {
            Log::Info("QuenStore: " + p.definition.id + " has no receipt");
        } else if (p.definition.type != engine::platform::ProductType::Subscription) {
            Log::Info("QuenStore: " + p.definition.id + " is not a subscription");
        } else if (ReceiptHasSubscriptionInfo(p.receipt)) {
            Log::Info("QuenStore: subscription " + p.definition.id + " has a receipt");
        }
    }
    s.isInitializing = false;
}

void StoreListener::OnInitializeFailed(InitializationFailureReason reason) {
    Log::Info("QuenStore OnInitializeFailed InitializationFailureReason:" +
              std::string(engine::platform::ToString(reason)));
    // With the flag cleared and still no controller, a later InitializePurchasing call may try
    // again.
    State().isInitializing = false;
}

void StoreListener::OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
    // isInitializing stays set: this process does not try again.
    Log::Info("OnInitializeFailed InitializationFailureReason:" + std::string(engine::platform::ToString(reason)) +
              " with message: " + message);
}

// The order of steps matters: look for an earlier credit, then credit and record in one write
// group, then raise successCall, then hide the overlay. Subscribers therefore run after the
// credit, and a repeated delivery does not reach them.
PurchaseProcessingResult StoreListener::ProcessPurchase(const QuenStoreManager::Product& product) {
    Log::Info("QuenStore ProcessPurchase: PASS. Product: '" + product.definition.id + "'");
    const std::string& order = product.transactionId;
    // An id that cannot be stored is not looked up either, because it was never recorded; such a
    // purchase goes straight on to the credit.
    if (StorableOrderId(order) && QuenStoreManager::WasCredited(order)) {
        // Delivered again after the credit but before our answer reached the store.
        Log::Info("QuenStore: order " + order + " was credited already; completing it");
        QuenStoreManager::ShowLoading(false);
        return PurchaseProcessingResult::Complete;
    }
    // A product that is not in _products() gives -1, and Credit is asked with that value.
    const int index = QuenStoreManager::GetIndexWithID(product);
    {
        // The credit and the order id reach the disk together or not at all.
        engine::PrefsWriteGroup group;
        if (!StorePayouts::Credit(index)) Log::Warning("QuenStore: " + product.definition.id + " pays nothing");
        if (StorableOrderId(order))
            RecordCredited(order);
        else
            Log::Warning("QuenStore: a purchase of " + product.definition.id +
                         " without an order id is credited unguarded");
    }
    // Raised after the write group's scope has closed, so preferences written by a subscriber are
    // not part of that group.
    State().successCall.Invoke(product);
    QuenStoreManager::ShowLoading(false);
    return PurchaseProcessingResult::Complete;
}

void StoreListener::OnPurchaseFailed(const QuenStoreManager::Product& product, PurchaseFailureReason reason) {
    State().failCall.Invoke(product);
    Log::Info("QuenStore OnPurchaseFailed: FAIL. Product: '" + product.storeSpecificId +
              "', PurchaseFailureReason: " + std::string(engine::platform::ToString(reason)));
    // The overlay raised by BuyProductID has to come down on failure as well as on success.
    QuenStoreManager::ShowLoading(false);
}

} // namespace

QuenStoreManager* QuenStoreManager::instance() { return State().instance.Get(); }

// Uses the configured package name, or the application's identifier when the setting is absent,
// and adds the dot that separates it from the product word.
std::string QuenStoreManager::PRODUCTS_PREFIX() {
    return fw::Settings::GetString(packageSetting, engine::Application::identifier()) + ".";
}

// Built on the first call and then kept, so a later change of the package setting has no effect on
// the ids. The position in the list is the product index used by BuyProductID, GetIndexWithID and
// StorePayouts::Credit: gem packs are 0 to 2, special deals 3 to 6. Reordering the words would
// change what a purchase pays, and productCount must not exceed the list's length, as it is the
// bound checked before indexing.
const std::vector<std::string>& QuenStoreManager::_products() {
    static const std::vector<std::string> ids = [] {
        const std::string prefix = PRODUCTS_PREFIX();
        std::vector<std::string> out;
        for (const char* word : {PRODUCT_GEMPACK_1, PRODUCT_GEMPACK_2, PRODUCT_GEMPACK_3, PRODUCT_SPECIALDEAL_1,
                                 PRODUCT_SPECIALDEAL_2, PRODUCT_SPECIALDEAL_3, PRODUCT_SPECIALDEAL_4})
            out.push_back(prefix + word);
        return out;
    }();
    return ids;
}

QuenStoreManager::QuenStoreEvent& QuenStoreManager::successCall() { return State().successCall; }
QuenStoreManager::QuenStoreEvent& QuenStoreManager::failCall() { return State().failCall; }
bool QuenStoreManager::isInitializing() { return State().isInitializing; }
bool QuenStoreManager::IsInitialized() { return State().controller != nullptr; }

// The first live manager keeps the instance handle and a second one leaves it alone. A manager
// created once the controller exists skips initialisation.
void QuenStoreManager::Awake() {
    auto& s = State();
    if (!s.instance) s.instance = this;
    if (!s.controller) InitializePurchasing();
}

void QuenStoreManager::Start() {
    // After the first run's wipe, so the day of the first login is kept.
    StoreUI::EnsureFirstLogin();
}

void QuenStoreManager::OnDestroy() {
    // Only the registered manager clears the handle; a duplicate being destroyed must not
    // unregister the one in use.
    if (State().instance.Get() == this) State().instance = nullptr;
}

void QuenStoreManager::InitializePurchasing() {
    auto& s = State();
    // Covers a finished initialisation and one still waiting for its answer; both log the same
    // message.
    if (IsInitialized() || s.isInitializing) {
        Log::Info("QuenStore Aleady Initialized");
        return;
    }
    // Set before Initialize is called, so that an answer given during that call can clear the flag
    // without it being set again afterwards.
    s.isInitializing = true;
    std::vector<engine::platform::ProductDefinition> definitions;
    for (const auto& id : _products()) definitions.push_back({id, engine::platform::ProductType::Consumable});
    if (!s.listener) s.listener = std::make_shared<StoreListener>();
    Platform::purchases()->Initialize(std::move(definitions), s.listener);
}

void QuenStoreManager::BuyProductID(int index) {
    // The range check comes before the lookup because the vector's operator[] does not check its
    // index.
    if (index < 0 || index >= productCount) {
        Log::Warning("QuenStore BuyProductID: no product " + std::to_string(index));
        return;
    }
    const std::string& id = _products()[static_cast<std::size_t>(index)];
    if (!IsInitialized()) {
        Log::Info("QuenStore BuyProductID FAIL. Not initialized.");
        return;
    }
    auto& controller = State().controller;
    auto product = controller->WithId(id);
    if (!product || !product->availableToPurchase) return;
    controller->InitiatePurchase(id);
    if (!engine::Application::isEditor()) ShowLoading(true);
}

// Compares the full id, prefix included, so the bare product word does not match and gives -1.
int QuenStoreManager::GetIndexWithID(const std::string& id) {
    const auto& ids = _products();
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == id) return static_cast<int>(i);
    return -1;
}

int QuenStoreManager::GetIndexWithID(const Product& product) { return GetIndexWithID(product.definition.id); }

std::string QuenStoreManager::GetProductNameById(const std::string& id) {
    // An empty name can mean that the store is not ready or that it does not know the id; callers
    // cannot tell the two apart.
    if (!IsInitialized()) return "";
    auto product = State().controller->WithId(id);
    if (!product) return "";
    // Asking for a name also writes to the preferences: the stored currency code becomes that of
    // the product looked up last.
    PlayerPrefs::SetString(countryCurrencyKey, product->metadata.isoCurrencyCode);
    return product->metadata.localizedTitle;
}

std::string QuenStoreManager::GetProductNameByIndex(int index) {
    if (index < 0 || index >= productCount) return "";
    return GetProductNameById(_products()[static_cast<std::size_t>(index)]);
}

void QuenStoreManager::RestorePurchases() {
    if (!IsInitialized()) {
        Log::Info("QuenStore RestorePurchases FAIL. Not initialized.");
        return;
    }
    // The copied shared_ptr keeps the service object alive through this call, even if StoreState
    // lets go of its own.
    auto controller = State().controller;
    if (controller->SupportsRestore()) {
        Log::Info("RestorePurchases started ...");
        // The callback captures nothing and only logs, so it may run after the manager has been
        // destroyed.
        controller->RestoreTransactions([](bool result, const std::string& error) {
            Log::Info("QuenStore RestorePurchases continuing: " + std::string(result ? "True" : "False") +
                      (error.empty() ? "" : " error: " + error) +
                      ". If no further messages, no purchases available to restore.");
        });
    } else {
        Log::Info("QuenStore RestorePurchases FAIL. Not supported on this platform. Current = LinuxPlayer");
    }
    ShowLoading(false);
}

// Reads and splits the stored list on each call, so it sees an id recorded a moment earlier. An
// empty id never counts as credited.
bool QuenStoreManager::WasCredited(const std::string& orderId) {
    if (orderId.empty()) return false;
    for (const auto& o : CreditedOrders())
        if (o == orderId) return true;
    return false;
}

// Static because the listener calls it without holding a manager; with no live manager or no
// overlay assigned, it does nothing.
void QuenStoreManager::ShowLoading(bool show) {
    auto* manager = instance();
    if (manager && manager->IAPLoading) manager->IAPLoading->SetActive(show);
}

} // namespace game::QuenStore
