#pragma once
// The game's one wrapper of the platform's in-app purchase service. It registers the seven
// currency packs once per process, starts purchases by product index and answers every purchase
// the service reports. A completed purchase is credited here, from the one payout table, before
// it is answered complete and whatever screen is open; its order id is stored with the credit in
// one write of the store, so an order the service delivers again (after a crash between the
// credit and the answer) is answered complete without paying twice. The success and failure
// events then tell the screens, which only show the flights.
#include "engine/core/Event.h"
#include "engine/platform/IPurchases.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"

#include <array>
#include <string>
#include <vector>

namespace game::QuenStore {

class QuenStoreManager : public engine::MonoBehaviour {
public:
    using Product = engine::platform::Product;
    using QuenStoreEvent = engine::Event<const Product&>;

    // Product words by index; the identifier is PRODUCTS_PREFIX() followed by the word.
    static constexpr const char* PRODUCT_GEMPACK_1 = "pearlpack1";
    static constexpr const char* PRODUCT_GEMPACK_2 = "pearlpack2";
    static constexpr const char* PRODUCT_GEMPACK_3 = "pearlpack3";
    static constexpr const char* PRODUCT_SPECIALDEAL_1 = "specialdeal1";
    static constexpr const char* PRODUCT_SPECIALDEAL_2 = "deal1";
    static constexpr const char* PRODUCT_SPECIALDEAL_3 = "deal2";
    static constexpr const char* PRODUCT_SPECIALDEAL_4 = "gems1";
    static constexpr int productCount = 7;
    // The settings key of the app's package identifier (the products' prefix).
    static constexpr const char* packageSetting = "storePackageId";

    static inline const std::string countryCurrencyKey = "CountryCurrencyCode";
    static inline const std::string lastSubscriptionCheckKey = "LastSubscriptionCheck";
    // The order ids already credited, one a line.
    static inline const std::string creditedOrdersKey = "QuenStoreCreditedOrders";

    // The first manager created, while it lives.
    static QuenStoreManager* instance();

    // The package identifier and ".".
    static std::string PRODUCTS_PREFIX();
    // The seven identifiers by index.
    static const std::vector<std::string>& _products();

    static QuenStoreEvent& successCall();
    static QuenStoreEvent& failCall();
    static bool isInitializing();

    // The loading overlay shown while a purchase runs.
    engine::Handle<engine::GameObject> IAPLoading;

    void InitializePurchasing();
    static bool IsInitialized();
    void BuyProductID(int index);
    // The position of the product's identifier in _products(), -1 when absent.
    static int GetIndexWithID(const Product& product);
    static int GetIndexWithID(const std::string& id);
    // The product's localized title (and its currency code is kept); empty before initialisation.
    std::string GetProductNameById(const std::string& id);
    std::string GetProductNameByIndex(int index);
    void RestorePurchases();

    // Whether the order was credited already.
    static bool WasCredited(const std::string& orderId);
    // Shows or hides the current manager's loading overlay.
    static void ShowLoading(bool show);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace game::QuenStore
