// A market purchase killed at any moment keeps its unlock and its charge together: the game is
// killed (SIGKILL, no clean-up) while the wallet is being charged, at the first commit the
// purchase makes, or after the purchase; the next run on the same data folder finds either both
// the new item and the charge, or neither.
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"

#include "game/Currency/Inventory.h"
#include "game/Markets/EggsGroupDataManager.h"
#include "game/Markets/EggsGroupMarket.h"
#include "game/Markets/FoodDataManager.h"
#include "game/Markets/FoodMarket.h"
#include "game/Markets/HatMarket.h"
#include "game/Markets/HatsDataManager.h"

#include "support/HeadlessFixture.h"
#include "support/ScratchDir.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::PlayerPrefs;
using game::Inventory;

// The order matters for reading a failure: the trace prints the value as a number, 0 for the first
// and 2 for the last.
enum class KillAt { WhileCharging, AtThePurchasesCommit, AfterThePurchase };

struct MarketCase {
    const char* name;
    game::Market* (*add)(engine::GameObject&);
    // Points at the manager's string instead of copying it, so building this table does not depend
    // on that string being initialised first.
    const std::string* prefix;
    int total;
    // Owned before the purchase, so that it is a paid one.
    std::vector<int> owned;
    const std::string* walletKey;
    int price;
};

const MarketCase kMarkets[] = {
    {"food",
     [](engine::GameObject& go) -> game::Market* { return go.AddComponent<game::FoodMarket>(); },
     &game::FoodDataManager::FoodKey,
     game::FoodDataManager::TotalFoods,
     {0, 1},
     &Inventory::coinsKey,
     game::FoodMarket::NewFoodPrice},
    {"hat",
     [](engine::GameObject& go) -> game::Market* { return go.AddComponent<game::HatMarket>(); },
     &game::HatsDataManager::HatKey,
     game::HatsDataManager::TotalHats,
     {0},
     &Inventory::gemsKey,
     game::HatMarket::NewHatPrice},
    {"egg group",
     [](engine::GameObject& go) -> game::Market* { return go.AddComponent<game::EggsGroupMarket>(); },
     &game::EggsGroupDataManager::EggsGroupKey,
     game::EggsGroupDataManager::TotalGroups,
     {1},
     &Inventory::gemsKey,
     game::EggsGroupMarket::EggGroupPrice},
};

// Given to both wallets, so each market can be paid from the one it charges, and a charge reads as
// 1000 minus the price.
constexpr int kStartingBalance = 1000;

// Each round runs the purchase in a child process and checks it from the parent; the store file is
// all that passes from one to the other.
class MarketPurchaseKillTest : public engine::test::HeadlessTest {
protected:
    std::filesystem::path file() const { return dir / "prefs.sqlite3"; }

    // Counts the stored keys rather than asking the managers, so an id that is open without a key,
    // such as food 0, adds nothing unless its key was written.
    int Owned(const MarketCase& m) const {
        int n = 0;
        for (int id = 0; id < m.total; ++id) n += PlayerPrefs::HasKey(*m.prefix + std::to_string(id)) ? 1 : 0;
        return n;
    }

    // One run that buys once and is killed at `at`.
    void KilledPurchase(const MarketCase& m, KillAt at) {
        // The kill has to end a real process. The parent has no store open at this point, as an
        // SQLite connection must not be carried across a fork.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // _exit skips the exit handlers and stream flushing inherited from the test process.
            // The codes 2 and 4 tell a store that did not open from a purchase that was refused.
            if (!PlayerPrefs::OpenSqlite(file())) _exit(2);
            for (int id : m.owned) PlayerPrefs::SetInt(*m.prefix + std::to_string(id), 1);
            PlayerPrefs::SetInt(Inventory::coinsKey, kStartingBalance);
            PlayerPrefs::SetInt(Inventory::gemsKey, kStartingBalance);
            Inventory::GetCoinCount();
            auto* go = engine::GameObject::Create("Market");
            game::Market* market = m.add(*go);
            Step(2);
            // Declared outside the branch so that the subscription is still alive when TryPurchase
            // runs.
            engine::Subscription killer;
            if (at == KillAt::WhileCharging) {
                auto kill = [](int) { raise(SIGKILL); };
                // The kill listens to the wallet this market charges: coins for food, gems for
                // hats and egg groups.
                killer = *m.walletKey == Inventory::coinsKey ? Inventory::CoinCountChanged().Subscribe(kill)
                                                             : Inventory::GemCountChanged().Subscribe(kill);
            }
            // Installed only after the starting balances, the owned items and two frames, so that
            // commits made during the setup don't set it off.
            if (at == KillAt::AtThePurchasesCommit) PlayerPrefs::SetCommitObserver([] { raise(SIGKILL); });
            if (!market->TryPurchase()) _exit(4);
            raise(SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // True only if a signal ended the child; a run that reached _exit fails here and shows its
        // code.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended with " << WEXITSTATUS(status);
    }

    engine::test::ScratchDir dir;
};

TEST_F(MarketPurchaseKillTest, TheNextRunFindsTheItemAndItsChargeTogether) {
    struct Point {
        KillAt at;
        bool bought; // what the next run must find
    };
    // Killed during the charge, the purchase has committed nothing, so neither part may be found.
    // From its commit onwards both must be there.
    const Point points[] = {
        {KillAt::WhileCharging, false},
        {KillAt::AtThePurchasesCommit, true},
        {KillAt::AfterThePurchase, true},
    };
    for (const MarketCase& m : kMarkets) {
        for (const Point& p : points) {
            SCOPED_TRACE(std::string(m.name) + " market, kill point " + std::to_string(static_cast<int>(p.at)));
            // Each round starts without the store file, so the keys and balances found later are
            // those its own child wrote.
            std::filesystem::remove(file());
            KilledPurchase(m, p.at);
            ASSERT_TRUE(PlayerPrefs::OpenSqlite(file()));
            const int owned = static_cast<int>(m.owned.size());
            // For food, two owned keys must become three if the purchase went through and stay two
            // if not; the wallet must tell the same story.
            EXPECT_EQ(Owned(m), p.bought ? owned + 1 : owned);
            EXPECT_EQ(PlayerPrefs::GetInt(*m.walletKey, -1), p.bought ? kStartingBalance - m.price : kStartingBalance);
            // Closed before the next round removes the file and forks again.
            PlayerPrefs::Close();
        }
    }
}

} // namespace
