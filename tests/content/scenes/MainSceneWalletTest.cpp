// The wallet on the main screen: the counters show the balance from the first frame and follow
// every change, and a first run's wipe leaves no balance behind.
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"

#include "game/Currency/Inventory.h"
#include "game/Particles/ParticleManager.h"
#include "game/Tutorial/FirstTutorial.h"

#include "support/MainSceneFixture.h"

namespace {

using engine::PlayerPrefs;
using game::Inventory;

class MainSceneWalletTest : public engine::test::MainSceneFixture {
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

// A payment flies its own currency to the coin counter, and lands on the wallet.
TEST_F(MainSceneWalletTest, CoinFlightShowsACoinAndGemFlightAGem) {
    FinishedFirstTutorial();
    ThroughTheSplash();
    auto* flights = game::ParticleManager::instance.Get();
    ASSERT_NE(flights, nullptr);
    for (const auto& [index, sprite] : {std::pair{game::ParticleManager::coinSprite, "FlightCoin"},
                                        std::pair{game::ParticleManager::gemSprite, "FlightGem"}}) {
        SCOPED_TRACE(sprite);
        bool landed = false;
        flights->SpawnParticle(engine::Vector3{0.f, -1.f, 0.f}, flights->SpriteAt(index), game::eParticleTarget::coins,
                               [&] { landed = true; });
        Step(2);
        bool flying = false;
        for (auto* r : flights->GetComponentsInChildren<engine::SpriteRenderer>())
            flying |= r->gameObject()->activeInHierarchy() && r->sprite && r->sprite->name == sprite;
        EXPECT_TRUE(flying);
        ASSERT_TRUE(StepUntil([&] { return landed; }, 120));
    }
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
