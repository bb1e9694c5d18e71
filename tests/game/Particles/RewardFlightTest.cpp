/*
 * Checks that currency particles fly to their targets and credit the player on arrival. The
 * fixture builds a ParticleManager with one target per eParticleTarget value, and the tests then
 * spawn flights and advance time by hand with Step, StepUntil or StepSeconds. Arrival callbacks
 * and the Inventory balance show when credit was given. When no flight can be made, because the
 * manager is inactive or the target is absent, the credit must come during the call itself.
 */
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include "game/Currency/Inventory.h"
#include "game/Particles/CurvedAnimation.h"
#include "game/Particles/ParticleManager.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Vector3;

class RewardFlightTest : public engine::test::HeadlessTest {
protected:
    // Targets are added in index order because eParticleTarget serves as the position in the list.
    // The step comes before the check because Launcher reaches the manager through
    // ParticleManager::instance.
    void SetUp() override {
        HeadlessTest::SetUp();
        auto* go = engine::GameObject::Create("Particles");
        manager_ = go->AddComponent<ParticleManager>();
        for (int i = 0; i < eParticleTargetCount; ++i) {
            auto* t = engine::GameObject::Create("Target" + std::to_string(i));
            t->transform()->SetPosition({2.0f, 4.0f + static_cast<float>(i), 0.0f});
            manager_->ParticleTargets.emplace_back(t->transform());
        }
        Step(1);
        ASSERT_EQ(ParticleManager::instance.Get(), manager_);
    }

    ParticleManager* manager_ = nullptr;
};

// Starts a flight from inside a fixed step, as the game's fixed-step sequences do.
class Launcher : public engine::MonoBehaviour {
public:
    // -1 means not yet. startStep also guards FixedUpdate, so a launcher starts a single flight.
    int startStep = -1;
    int arrivalStep = -1;
    float speed = 0.06f;

protected:
    void FixedUpdate() override {
        if (startStep >= 0) return;
        startStep = engine::Time::fixedStepCount();
        // The callback writes through this, so the launcher has to stay alive until the particle
        // lands.
        ParticleManager::instance->SpawnParticle({0, 0, 0}, nullptr, eParticleTarget::coins,
                                                 [this] { arrivalStep = engine::Time::fixedStepCount(); });
        // Speed is set after the spawn but within the same fixed step. The loop touches every
        // particle the search finds under the manager, which suits these tests because one flight
        // is in the air.
        for (auto& p : ParticleManager::instance->GetComponentsInChildren<CurvedAnimation>()) p->speed = speed;
    }
};

TEST_F(RewardFlightTest, ArrivesOnTheEighteenthFixedStepCountingTheFirstDraw) {
    auto* launcher = engine::GameObject::Create("Launcher")->AddComponent<Launcher>();
    ASSERT_TRUE(StepUntil([&] { return launcher->arrivalStep >= 0; }, 120));
    // The +1 counts the launch step itself: a flight launched on step 10 has to land on step 27,
    // since 27 - 10 + 1 = 18.
    EXPECT_EQ(launcher->arrivalStep - launcher->startStep + 1, 18);
    // The particle goes back to the pool one fixed step after landing.
    EXPECT_TRUE(manager_->currencyPool.empty());
    Step(2);
    ASSERT_EQ(manager_->currencyPool.size(), 1u);
    EXPECT_FALSE(manager_->currencyPool.front()->gameObject()->activeSelf());
}

TEST_F(RewardFlightTest, ASlowFlightLandsAtTheFiveSecondDeadline) {
    auto* launcher = engine::GameObject::Create("Launcher")->AddComponent<Launcher>();
    launcher->speed = 0.0001f;
    ASSERT_TRUE(StepUntil([&] { return launcher->arrivalStep >= 0; }, 400));
    const int steps = launcher->arrivalStep - launcher->startStep;
    // 5 s of 0.02 s fixed steps; the deadline is passed on the step after 5 s.
    EXPECT_GE(steps, 250);
    EXPECT_LE(steps, 252);
}

// Up to twelve coins are credited inside the call. Above that, twelve flights carry one coin each
// and the thirteenth carries the rest: 50 gives 12 single coins and then 38, while 13 gives
// thirteen single coins.
TEST_F(RewardFlightTest, PaymentsOfMoreThanTwelveFlyAsThirteenFlights) {
    struct Case {
        int amount;
        int creditedAtOnce;
        int flights;
    };
    for (const Case c : {Case{12, 12, 0}, Case{1, 1, 0}, Case{13, 0, 13}, Case{50, 0, 13}}) {
        SCOPED_TRACE(c.amount);
        // Adding the negated balance brings it to zero. Subscribing comes afterwards, so the reset
        // leaves no entry in balances.
        Inventory::AddCoins(-Inventory::GetCoinCount());
        std::vector<int> balances;
        auto sub = Inventory::CoinCountChanged().Subscribe([&](int n) { balances.push_back(n); });
        manager_->PayWithFlights(c.amount, eCurrencyType::coin, {0, 0, 0});
        EXPECT_EQ(Inventory::GetCoinCount(), c.creditedAtOnce);
        // 0.1 s for each of the thirteen flights plus one second, 2.3 s in all, which has to cover
        // the last landing.
        StepSeconds(0.1 * 13 + 1.0);
        EXPECT_EQ(Inventory::GetCoinCount(), c.amount);
        if (c.flights > 0) {
            ASSERT_EQ(static_cast<int>(balances.size()), c.flights);
            for (int i = 0; i < 12; ++i) EXPECT_EQ(balances[static_cast<std::size_t>(i)], i + 1);
            EXPECT_EQ(balances.back(), c.amount);
        }
    }
}

TEST_F(RewardFlightTest, GemPaymentsCreditGems) {
    manager_->PayWithFlights(20, eCurrencyType::gem, {0, 0, 0});
    StepSeconds(3.0);
    EXPECT_EQ(Inventory::GetGemCount(), 20);
    EXPECT_EQ(Inventory::GetCoinCount(), 0);
}

TEST_F(RewardFlightTest, ASwitchedOffManagerStillCreditsAtOnce) {
    // No step runs between the spawn and the check, so the callback has to fire before
    // SpawnParticle returns.
    manager_->gameObject()->SetActive(false);
    int arrivals = 0;
    manager_->SpawnParticle({0, 0, 0}, nullptr, eParticleTarget::coins, [&] { ++arrivals; });
    EXPECT_EQ(arrivals, 1);
    manager_->PayWithFlights(50, eCurrencyType::coin, {0, 0, 0});
    EXPECT_EQ(Inventory::GetCoinCount(), 50);
}

// Each bunch of five reports one end, five spawns and four intervals, one for each gap between
// spawns. Two bunches therefore give 2, 10 and 8.
TEST_F(RewardFlightTest, BunchesShareOnePoolThatGrowsToTheParticlesInTheAir) {
    int ends = 0;
    int intervals = 0;
    int spawns = 0;
    for (int b = 0; b < 2; ++b) {
        manager_->SpawnBunch(
            5, {0, 0, 0}, nullptr, eParticleTarget::coins, engine::Color::white(), 0.01f, [&] { ++ends; },
            [&] { ++intervals; }, [&] { ++spawns; });
    }
    StepSeconds(0.2);
    // Ten in the air at once, none landed yet: the pool grew to ten.
    const auto made = manager_->GetComponentsInChildren<CurvedAnimation>(true).size();
    EXPECT_EQ(made, 10u);
    StepSeconds(1.0);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(intervals, 8);
    EXPECT_EQ(spawns, 10);
    EXPECT_EQ(manager_->currencyPool.size(), 10u);
    // A later flight reuses an idle particle.
    manager_->SpawnParticle({0, 0, 0}, nullptr, eParticleTarget::coins, nullptr);
    EXPECT_EQ(manager_->GetComponentsInChildren<CurvedAnimation>(true).size(), 10u);
}

TEST_F(RewardFlightTest, AMissingTargetCreditsAtOnce) {
    manager_->ParticleTargets.clear();
    int arrivals = 0;
    manager_->SpawnParticle({0, 0, 0}, nullptr, eParticleTarget::explore, [&] { ++arrivals; });
    EXPECT_EQ(arrivals, 1);
}

} // namespace
} // namespace game
