/*
 * Checks the wallet's balances, events and stored values, and the zero padding of the currency
 * label. Stored seeds the two preference keys, the first GetCoinCount or addition loads them, and
 * later calls work on the loaded balances and write them back. Seeding therefore has to come
 * before that first load. Recorder collects the raised events so that a test can count them.
 */
#include "engine/core/ProcessReset.h"
#include "engine/prefs/PlayerPrefs.h"

#include "game/Currency/CurrencyArea.h"
#include "game/Currency/Inventory.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace game {
namespace {

using engine::PlayerPrefs;

// Records every event the wallet raises.
struct Recorder {
    // The vectors are declared before the subscriptions, so they are built first and destroyed
    // last. The callbacks capture this, so a Recorder must stay where it was built.
    std::vector<int> coins, gems;
    engine::Subscription c = Inventory::CoinCountChanged().Subscribe([this](int v) { coins.push_back(v); });
    engine::Subscription g = Inventory::GemCountChanged().Subscribe([this](int v) { gems.push_back(v); });
};

// Writes to the preferences behind the wallet's back. A wallet that is already loaded keeps its
// own balances, so call this before the first load.
void Stored(int coins, int gems) {
    PlayerPrefs::SetInt("goodtears", coins);
    PlayerPrefs::SetInt("badtears", gems);
}

TEST(Inventory, LoadsLazilyAndRaisesGemsThenCoins) {
    Stored(7, 3);
    std::vector<std::string> order;
    auto c = Inventory::CoinCountChanged().Subscribe([&](int) { order.push_back("coin"); });
    auto g = Inventory::GemCountChanged().Subscribe([&](int) { order.push_back("gem"); });
    EXPECT_FALSE(Inventory::dataLoaded());
    EXPECT_EQ(Inventory::GetCoinCount(), 7);
    EXPECT_TRUE(Inventory::dataLoaded());
    EXPECT_EQ(Inventory::GetGemCount(), 3);
    // One load raises both events, gems first. The later GetGemCount adds no third entry because
    // the wallet is already loaded.
    EXPECT_EQ(order, (std::vector<std::string>{"gem", "coin"}));
}

// load tells whether the wallet is read before the purchase, after is the balance in memory, and
// raised means exactly one event.
struct PurchaseCase {
    const char* name;
    bool load;
    int balance;
    int price;
    bool ok;
    int after;
    bool raised;
};

TEST(Inventory, PurchaseTable) {
    const PurchaseCase cases[] = {
        {"equal price", true, 50, 50, true, 0, true},        {"one short", true, 49, 50, false, 49, false},
        {"unloaded sees 0", false, 50, 10, false, 0, false}, {"price 0 unloaded", false, 50, 0, true, 0, true},
        {"price 0 loaded", true, 50, 0, true, 50, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Returns the wallet to its unloaded state, which the rows with load false depend on after
        // a row that loaded it.
        engine::ResetProcess();
        Stored(c.balance, c.balance);
        if (c.load) Inventory::GetCoinCount();
        // Created after the optional load, so the events of the load itself are not counted.
        Recorder rec;
        EXPECT_EQ(Inventory::PurchaseWithCoins(c.price), c.ok);
        EXPECT_EQ(Inventory::GoldCount(), c.after);
        EXPECT_EQ(rec.coins.size(), c.raised ? 1u : 0u);
        // An unloaded wallet never writes, so the stored balance stays whatever happens.
        EXPECT_EQ(PlayerPrefs::GetInt("goodtears"), c.load ? c.after : c.balance);
        // The gem twin behaves alike.
        EXPECT_EQ(Inventory::PurchaseWithGems(c.price), c.ok);
        EXPECT_EQ(Inventory::GemCount(), c.after);
    }
}

TEST(Inventory, SpendByCurrencyKind) {
    Stored(100, 0);
    Inventory::GetCoinCount();
    // The free kind succeeds for any amount and leaves the balance alone: 500 is accepted with 100
    // coins, and 100 remain.
    EXPECT_TRUE(Inventory::Spend(eCurrencyType::free, 500));
    EXPECT_FALSE(Inventory::Spend(eCurrencyType::fiat, 1));
    EXPECT_EQ(Inventory::GoldCount(), 100);
    EXPECT_TRUE(Inventory::Spend(eCurrencyType::coin, 40));
    EXPECT_EQ(Inventory::GoldCount(), 60);
    EXPECT_FALSE(Inventory::Spend(eCurrencyType::gem, 1));
    EXPECT_EQ(Inventory::GetEmojiCode(eCurrencyType::coin), "<sprite=0>");
    EXPECT_EQ(Inventory::GetEmojiCode(eCurrencyType::gem), "<sprite=1>");
    EXPECT_EQ(Inventory::GetEmojiCode(eCurrencyType::free), "<sprite=1>");
}

TEST(Inventory, AddingZeroStillWritesAndRaises) {
    Recorder rec;
    // The wallet is still unloaded here, so the addition loads it first and then writes both keys,
    // not just the coins.
    Inventory::AddCoins(0);
    EXPECT_TRUE(PlayerPrefs::HasKey("goodtears"));
    EXPECT_TRUE(PlayerPrefs::HasKey("badtears"));
    // the load raises once, the addition once more
    EXPECT_EQ(rec.coins, (std::vector<int>{0, 0}));
}

TEST(Inventory, AdditionsSaturateAtThe32BitLimits) {
    constexpr int max = std::numeric_limits<int>::max();
    constexpr int min = std::numeric_limits<int>::min();
    Stored(max - 5, min + 5);
    // max - 5 + 10 would pass the limit by 5 and stops at max. The gems mirror this at min.
    Inventory::AddCoins(10);
    EXPECT_EQ(Inventory::GoldCount(), max);
    Inventory::AddGem(-10);
    EXPECT_EQ(Inventory::GemCount(), min);
    EXPECT_EQ(PlayerPrefs::GetInt("goodtears"), max);
    // a negative addition is applied as it comes
    Inventory::AddCoins(-max);
    EXPECT_EQ(Inventory::GoldCount(), 0);
}

TEST(Inventory, ServiceQuantitiesWithinOneMillion) {
    EXPECT_FALSE(Inventory::IsAcceptedServiceQuantity(0));
    // The accepted range is 1 to 1,000,000, both ends included.
    EXPECT_FALSE(Inventory::IsAcceptedServiceQuantity(-1));
    EXPECT_TRUE(Inventory::IsAcceptedServiceQuantity(1));
    EXPECT_TRUE(Inventory::IsAcceptedServiceQuantity(1'000'000));
    EXPECT_FALSE(Inventory::IsAcceptedServiceQuantity(1'000'001));
}

TEST(Inventory, WipedStoreGetsBalancesBackAtNextChange) {
    Stored(30, 4);
    Inventory::GetCoinCount();
    PlayerPrefs::DeleteAll();
    EXPECT_EQ(Inventory::GoldCount(), 30);
    // A change to one currency writes both balances from memory, so the untouched 30 coins return
    // along with 4 + 1 gems.
    Inventory::AddGem(1);
    EXPECT_EQ(PlayerPrefs::GetInt("goodtears"), 30);
    EXPECT_EQ(PlayerPrefs::GetInt("badtears"), 5);
}

TEST(CurrencyArea, LabelsPadToThreeDigits) {
    const std::pair<int, const char*> cases[] = {{0, "000"},  {5, "005"},   {7, "007"},    {42, "042"},
                                                 {99, "099"}, {100, "100"}, {1234, "1234"}};
    // Three digits is a minimum width, so 1234 keeps all four.
    for (const auto& [n, text] : cases) EXPECT_EQ(CurrencyArea::PadCount(n), text) << n;
}

} // namespace
} // namespace game
