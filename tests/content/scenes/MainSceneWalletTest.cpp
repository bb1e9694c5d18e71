// The wallet on the main screen: the counters show the balance from the first frame and follow
// every change, and a first run's wipe leaves no balance behind.
#include "engine/anim/Animator.h"
#include "game/Currency/Inventory.h"
#include "game/Tutorial/FirstTutorial.h"
#include "support/MainSceneFixture.h"

namespace {

using engine::PlayerPrefs;
using game::Inventory;

class MainSceneWalletTest : public engine::test::MainSceneTest {
protected:
    static std::string Coins() { return TextOf("HUD/MainUI/MoneysUI/Coins/Count"); }
    static std::string Gems() { return TextOf("HUD/MainUI/MoneysUI/Gems/Count"); }
};

TEST_F(MainSceneWalletTest, CountersShowTheStoredBalanceAndFollowEveryChange) {
    FinishedFirstTutorial();
    PlayerPrefs::SetInt(Inventory::coinsKey, 5);
    PlayerPrefs::SetInt(Inventory::gemsKey, 42);
    ThroughTheSplash();
    EXPECT_EQ(Coins(), "005");
    EXPECT_EQ(Gems(), "042");

    Inventory::AddCoins(94);
    EXPECT_EQ(Coins(), "099");
    Inventory::AddCoins(1);
    EXPECT_EQ(Coins(), "100");
    Inventory::AddGem(1192);
    EXPECT_EQ(Gems(), "1234");
    ASSERT_TRUE(Inventory::PurchaseWithCoins(93));
    EXPECT_EQ(Coins(), "007");
    EXPECT_FALSE(Inventory::PurchaseWithGems(5000));
    EXPECT_EQ(Gems(), "1234");

    // Each change swells the counters.
    auto* pulse = engine::GameObject::Find("HUD/MainUI/MoneysUI")->GetComponent<engine::Animator>();
    ASSERT_NE(pulse, nullptr);
    Inventory::AddCoins(1);
    Step(3);
    EXPECT_TRUE(pulse->GetCurrentAnimatorStateInfo(0).IsName("Pressed"));
    StepSeconds(1);
    EXPECT_TRUE(pulse->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(MainSceneWalletTest, FirstRunWipeClearsTheBalanceBeforeTheWalletLoads) {
    PlayerPrefs::SetInt(Inventory::coinsKey, 5000);
    PlayerPrefs::SetInt(Inventory::gemsKey, 70);
    ThroughTheSplash();
    EXPECT_EQ(Inventory::GoldCount(), 0);
    EXPECT_EQ(Inventory::GemCount(), 0);
    EXPECT_EQ(Coins(), "000");
    EXPECT_EQ(Gems(), "000");

    // The tutorial's payment lands on an empty wallet.
    Inventory::AddCoins(game::FirstTutorial::finishCoins);
    EXPECT_EQ(PlayerPrefs::GetInt(Inventory::coinsKey, -1), game::FirstTutorial::finishCoins);
    EXPECT_EQ(PlayerPrefs::GetInt(Inventory::gemsKey, -1), 0);
    EXPECT_EQ(Coins(), "100");
}

// A player who quit between the release reward and the tutorial's end starts the tutorial over
// without the reward: it is earned again, not twice.
TEST_F(MainSceneWalletTest, RewardOfAnUnfinishedTutorialDoesNotSurviveTheRestart) {
    ThroughTheSplash();
    Inventory::AddCoins(300);
    Restart();
    ThroughTheSplash();
    EXPECT_EQ(Inventory::GoldCount(), 0);
    EXPECT_EQ(Coins(), "000");
}

} // namespace
