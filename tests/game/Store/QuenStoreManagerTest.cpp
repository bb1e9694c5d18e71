// The in-app store on the scriptable purchase service: what each product pays, that every
// purchase is answered complete and credited once, and what the shop page does with it.
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"

#include "game/Currency/Inventory.h"
#include "game/Store/QuenStoreManager.h"
#include "game/Store/StoreProduct.h"
#include "game/Store/StoreUI.h"
#include "game/Time/DateEvents.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::platform::FakePurchases;
using engine::platform::PurchaseFailureReason;
using engine::platform::PurchaseProcessingResult;
using game::Inventory;
using game::QuenStore::QuenStoreManager;

class QuenStoreManagerTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Inventory::GetCoinCount(); // the main scene loads the wallet before anything is bought
        for (const auto& id : QuenStoreManager::_products())
            store().catalog.push_back(FakePurchases::MakeProduct(id, "Title " + id, "$1.99", "EUR"));
    }
    FakePurchases& store() { return *fakes().purchases; }
    // Builds the manager but leaves the store uninitialized, so a test can look at the time before
    // the store answers. The overlay starts inactive; otherwise a check that a purchase showed it
    // would prove nothing.
    QuenStoreManager* Create() {
        auto* go = GameObject::Create("Store");
        auto* manager = go->AddComponent<QuenStoreManager>();
        loading = GameObject::Create("IAPLoading");
        loading->SetActive(false);
        manager->IAPLoading = loading;
        return manager;
    }
    // The order matters: creating the manager hands the store its listener, and only then can the
    // fake report that it is ready. The step lets the manager's start run, which the first-login
    // test relies on when it reads the date straight away.
    QuenStoreManager* CreateReady() {
        auto* manager = Create();
        store().FireInitialized();
        Step();
        return manager;
    }
    // Valid for 0 to 6 only. The cast turns a negative index into a huge one, and the subscript
    // does no checking.
    static const std::string& Id(int index) { return QuenStoreManager::_products()[static_cast<std::size_t>(index)]; }

    // Null until Create() runs, and pointed at the newest overlay by each later Create().
    GameObject* loading = nullptr;
};

TEST_F(QuenStoreManagerTest, SevenConsumablesWithThePackagePrefixInOrder) {
    Create();
    // Registration happens while the component is being added, since no frame has been stepped
    // yet, and all seven products go out in one call.
    ASSERT_EQ(store().initializeCalls.size(), 1u);
    const std::vector<std::string> words{"pearlpack1", "pearlpack2", "pearlpack3", "specialdeal1",
                                         "deal1",      "deal2",      "gems1"};
    ASSERT_EQ(store().initializeCalls[0].size(), words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(store().initializeCalls[0][i].id, "org.mirelot.game." + words[i]);
        EXPECT_EQ(store().initializeCalls[0][i].type, engine::platform::ProductType::Consumable);
    }
    // A second manager in the process does not register again.
    Create();
    EXPECT_EQ(store().initializeCalls.size(), 1u);
    store().FireInitialized();
    EXPECT_TRUE(QuenStoreManager::IsInitialized());
    EXPECT_EQ(PlayerPrefs::GetString(QuenStoreManager::countryCurrencyKey), "EUR");
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt(QuenStoreManager::lastSubscriptionCheckKey, -1), 0);
}

TEST_F(QuenStoreManagerTest, EachProductPaysItsRowOfTheTableOnce) {
    struct Row {
        int index;
        int gems;
        int coins;
    };
    // Columns are index, gems, coins. Only index 3 pays coins. From an empty wallet the gem
    // balance runs 20, 70, 170, 320, 321, 322, 323.
    const Row rows[] = {{0, 20, 0}, {1, 50, 0}, {2, 100, 0}, {3, 150, 3000}, {4, 1, 0}, {5, 1, 0}, {6, 1, 0}};
    CreateReady();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        // Read again on each pass, because the wallet carries over from one row to the next.
        const int gems = Inventory::GemCount(), coins = Inventory::GoldCount();
        int successes = 0;
        // The handler captures this pass's counter and balances by reference, so the subscription
        // must not outlive the loop body.
        auto sub = QuenStoreManager::successCall().Subscribe([&](const auto& p) {
            ++successes;
            // The wallet is credited before anyone hears of the purchase.
            EXPECT_EQ(Inventory::GemCount(), gems + row.gems);
            EXPECT_EQ(p.definition.id, Id(row.index));
        });
        EXPECT_EQ(store().FirePurchase(Id(row.index)), PurchaseProcessingResult::Complete);
        EXPECT_EQ(successes, 1);
        EXPECT_EQ(Inventory::GemCount(), gems + row.gems);
        EXPECT_EQ(Inventory::GoldCount(), coins + row.coins);
        // The saved value is checked next to the one in memory: a credit that was not written
        // would be lost at the next start.
        EXPECT_EQ(PlayerPrefs::GetInt(Inventory::gemsKey), gems + row.gems);
    }
}

TEST_F(QuenStoreManagerTest, AnOrderDeliveredAgainIsCompletedWithoutPayingTwice) {
    CreateReady();
    auto product = store().WithId(Id(1)).value();
    // FirePurchase takes only a product id, so the order id is set on a copy and the copy is
    // handed to the listener directly. That is how one order can arrive twice.
    product.transactionId = "order-42";
    // The fake store holds its listener weakly; lock() gives an empty pointer once the listener is
    // gone, hence the assertion before it is used.
    auto listener = store().listener.lock();
    ASSERT_TRUE(listener);
    int successes = 0;
    auto sub = QuenStoreManager::successCall().Subscribe([&](const auto&) { ++successes; });
    EXPECT_EQ(listener->ProcessPurchase(product), PurchaseProcessingResult::Complete);
    EXPECT_EQ(listener->ProcessPurchase(product), PurchaseProcessingResult::Complete);
    EXPECT_EQ(Inventory::GemCount(), 50);
    EXPECT_EQ(successes, 1);
    // Orders are remembered by transaction id, not by product. That is why order-43 of the same
    // pack pays again and takes the balance from 50 to 100.
    EXPECT_TRUE(QuenStoreManager::WasCredited("order-42"));
    // Another order of the same pack is a new purchase.
    product.transactionId = "order-43";
    listener->ProcessPurchase(product);
    EXPECT_EQ(Inventory::GemCount(), 100);
}

TEST_F(QuenStoreManagerTest, FailuresAndRefusalsLeaveTheWalletAlone) {
    auto* manager = Create();
    // A balance other than zero, so a wallet that was wiped by mistake would show as well as one
    // that was credited.
    Inventory::AddGem(3);
    // Before the store is up: logged, nothing asked.
    engine::LogCapture logs;
    manager->BuyProductID(0);
    EXPECT_TRUE(logs.Contains("QuenStore BuyProductID FAIL. Not initialized."));
    EXPECT_TRUE(store().purchaseRequests.empty());
    store().FireInitialized();
    // Out of range, or a product the store does not sell: nothing happens.
    manager->BuyProductID(7);
    manager->BuyProductID(-1);
    // Cleared after initialization and still expected to be respected, so availability has to be
    // read when the purchase is made.
    store().catalog[2].availableToPurchase = false;
    manager->BuyProductID(2);
    EXPECT_TRUE(store().purchaseRequests.empty());
    // No request reached the store, so no failure event would come to hide the overlay again.
    EXPECT_FALSE(loading->activeSelf());

    // A purchase shows the overlay; the player cancels: the failure event, the overlay hides.
    manager->BuyProductID(0);
    // One entry in the whole list also confirms that the refused calls above left none behind.
    EXPECT_EQ(store().purchaseRequests, std::vector<std::string>{Id(0)});
    EXPECT_TRUE(loading->activeSelf());
    int failures = 0;
    auto sub = QuenStoreManager::failCall().Subscribe([&](const auto&) { ++failures; });
    store().FirePurchaseFailed(Id(0), PurchaseFailureReason::UserCancelled);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(Inventory::GemCount(), 3);
    EXPECT_TRUE(logs.Contains("QuenStore OnPurchaseFailed: FAIL. Product: '" + Id(0) +
                              "', PurchaseFailureReason: UserCancelled"));

    // A product the table does not know is completed and pays nothing.
    EXPECT_EQ(store().FirePurchase("org.other.app.pearlpack1"), PurchaseProcessingResult::Complete);
    // Index -1 means no row in the payout table. The order is still answered Complete, and the 3
    // gems stay as they were.
    EXPECT_EQ(QuenStoreManager::GetIndexWithID("org.other.app.pearlpack1"), -1);
    EXPECT_EQ(Inventory::GemCount(), 3);
}

TEST_F(QuenStoreManagerTest, APurchaseDeliveredWhileTheShopIsClosedIsPaidWithoutFlights) {
    CreateReady();
    GameObject* page = GameObject::Create("Shop");
    page->AddComponent<game::StoreUI>();
    Step(); // the page starts and listens
    page->SetActive(false);
    store().FirePurchase(Id(2));
    // The 100 gems come from the manager alone; the inactive page has no part in the payment.
    EXPECT_EQ(Inventory::GemCount(), 100);
    // The page was closed: not counted as the first purchase that reached the screen.
    EXPECT_FALSE(PlayerPrefs::HasKey(game::StoreUI::firstPurchaseKey));
    EXPECT_TRUE(fakes().analytics->events.empty());
}

TEST_F(QuenStoreManagerTest, FirstPurchaseOnTheOpenPageIsReportedOnceFromTheFirstLogin) {
    auto* manager = CreateReady();
    (void)manager;
    // The first run wrote the first login (the manager's start).
    const engine::DateTime first = game::DateEvents::GetDate(game::StoreUI::firstLoginKey);
    EXPECT_NE(first, game::DateEvents::NeverDate());
    // Three days and five hours pass, and the event below reports 3: only whole days count.
    fakes().trustedClock->Advance(engine::TimeSpan(3, 5, 0, 0));
    GameObject* page = GameObject::Create("Shop");
    page->AddComponent<game::StoreUI>();
    Step();
    // Index 4 is bought first, so the event must carry 4 and its type; the purchase of index 0
    // must add no second event.
    store().FirePurchase(Id(4));
    store().FirePurchase(Id(0));
    ASSERT_EQ(fakes().analytics->events.size(), 1u);
    const auto& event = fakes().analytics->events[0];
    EXPECT_EQ(event.first, "FirstPurchase");
    EXPECT_EQ(event.second["DaysAfterFirstLogin"], 3);
    EXPECT_EQ(event.second["Type"], "Special Deal");
    EXPECT_EQ(event.second["Index"], 4);
    EXPECT_EQ(PlayerPrefs::GetInt(game::StoreUI::firstPurchaseKey), 1);
    // Types outside the special deals: -1 gives Normal and 7, one past the last product, gives
    // Other.
    EXPECT_EQ(game::StoreUI::PurchaseType(-1), "Normal");
    EXPECT_EQ(game::StoreUI::PurchaseType(3), "Special Deal");
    EXPECT_EQ(game::StoreUI::PurchaseType(7), "Other");
}

TEST_F(QuenStoreManagerTest, PriceLabelWaitsForTheStore) {
    Create();
    auto* go = GameObject::Create("Price");
    auto* label = go->AddComponent<engine::TextLabel>();
    auto* product = go->AddComponent<game::QuenStore::StoreProduct>();
    product->index = 1;
    product->text = label;
    Step(3);
    EXPECT_EQ(label->text, "--");
    // Only entry 1 changes to GBP and the others keep EUR, so the stored currency below can only
    // have come from this product.
    store().catalog[1].metadata.isoCurrencyCode = "GBP";
    store().FireInitialized();
    Step(2);
    EXPECT_EQ(label->text, "$1.99");
    EXPECT_EQ(PlayerPrefs::GetString(QuenStoreManager::countryCurrencyKey), "GBP");
    EXPECT_EQ(product->GetCurrentProductName(), "Title " + Id(1));
}

} // namespace
