// A purchase killed at any moment is paid exactly once: the game is killed (SIGKILL, no clean-up)
// while it credits an order, after the credit but before the store hears it is complete, or
// after completing it; the next run on the same data folder ends with one payment and nothing
// left unfinished.
#include "engine/core/ProcessReset.h"
#include "engine/platform/DesktopPurchases.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"

#include "game/Currency/Inventory.h"
#include "game/Store/QuenStoreManager.h"

#include "support/HeadlessFixture.h"
#include "support/ScratchDir.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::PlayerPrefs;
using engine::platform::DesktopPurchases;
using game::Inventory;
using game::QuenStore::QuenStoreManager;

enum class KillAt { WhileCrediting, AfterCreditBeforeCompletion, AfterCompletion };

class PurchaseKillTest : public engine::test::HeadlessTest, public ::testing::WithParamInterface<KillAt> {
protected:
    // One run of the game: the store file, the desktop store with its journal, the manager up.
    std::shared_ptr<DesktopPurchases> StartRun() {
        if (!PlayerPrefs::OpenSqlite(dir / "prefs.sqlite3")) return nullptr;
        std::vector<DesktopPurchases::CatalogEntry> catalog;
        for (const char* word : {"pearlpack1", "pearlpack2", "pearlpack3", "specialdeal1", "deal1", "deal2", "gems1"})
            catalog.push_back({word, {word, "", "$1", "USD", 1.0}});
        auto store =
            std::make_shared<DesktopPurchases>(catalog, engine::platform::LoopTimeDelay(), dir / "journal.json");
        engine::platform::Platform::SetPurchases(store);
        engine::GameObject::Create("Store")->AddComponent<QuenStoreManager>();
        Inventory::GetCoinCount();
        StepUntil([] { return QuenStoreManager::IsInitialized(); }, 120);
        Step(2);
        return store;
    }

    engine::test::ScratchDir dir;
};

TEST_P(PurchaseKillTest, TheNextRunEndsWithOnePayment) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        auto store = StartRun();
        if (!store) _exit(2);
        engine::Subscription killer;
        if (GetParam() == KillAt::WhileCrediting)
            killer = Inventory::GemCountChanged().Subscribe([](int) { raise(SIGKILL); });
        if (GetParam() == KillAt::AfterCreditBeforeCompletion)
            killer = QuenStoreManager::successCall().Subscribe([](const auto&) { raise(SIGKILL); });
        QuenStoreManager::instance()->BuyProductID(1);
        StepUntil([&] { return store->unfinished().empty() && Inventory::GemCount() == 50; }, 300);
        char done = 'd';
        if (write(fds[1], &done, 1) != 1) _exit(3);
        for (;;) pause();
    }
    close(fds[1]);
    char marker = 0;
    const ssize_t got = read(fds[0], &marker, 1); // 0 when the child died first
    close(fds[0]);
    EXPECT_EQ(got == 1, GetParam() == KillAt::AfterCompletion);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    // What reached the disk: a kill inside the credit's write group kept none of it.
    ASSERT_TRUE(PlayerPrefs::OpenSqlite(dir / "prefs.sqlite3"));
    EXPECT_EQ(PlayerPrefs::GetInt(Inventory::gemsKey), GetParam() == KillAt::WhileCrediting ? 0 : 50);
    EXPECT_EQ(PlayerPrefs::HasKey(QuenStoreManager::creditedOrdersKey), GetParam() != KillAt::WhileCrediting);
    PlayerPrefs::Close();

    // The next run: the store delivers what was left unfinished, if anything.
    engine::ResetProcess();
    ResetStores();
    auto store = StartRun();
    ASSERT_TRUE(store);
    StepSeconds(1);
    EXPECT_EQ(Inventory::GemCount(), 50);
    EXPECT_EQ(PlayerPrefs::GetInt(Inventory::gemsKey), 50);
    EXPECT_TRUE(store->unfinished().empty());

    // And the run after that pays nothing more.
    PlayerPrefs::Close();
    engine::ResetProcess();
    ResetStores();
    store = StartRun();
    ASSERT_TRUE(store);
    StepSeconds(1);
    EXPECT_EQ(Inventory::GemCount(), 50);
}

INSTANTIATE_TEST_SUITE_P(Moments, PurchaseKillTest,
                         ::testing::Values(KillAt::WhileCrediting, KillAt::AfterCreditBeforeCompletion,
                                           KillAt::AfterCompletion),
                         [](const auto& p) {
                             switch (p.param) {
                             case KillAt::WhileCrediting: return std::string("WhileCrediting");
                             case KillAt::AfterCreditBeforeCompletion:
                                 return std::string("AfterCreditBeforeCompletion");
                             case KillAt::AfterCompletion: return std::string("AfterCompletion");
                             }
                             return std::string();
                         });

} // namespace
