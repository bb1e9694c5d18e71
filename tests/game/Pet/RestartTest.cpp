/*
 * Checks that needs, currency, age and experience survive a restart, by tearing the scene down and
 * booting again on the same preferences file. Boot opens the file, sets the clocks and only then
 * creates the timers, so their first step already works from the stored dates.
 */
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"

#include "game/Currency/Inventory.h"
#include "game/Needs/HungerTimer.h"
#include "game/Needs/LoveTimer.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Time/DateEvents.h"

#include "support/HeadlessFixture.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::DateTime;
using engine::PlayerPrefs;
using engine::TimeSpan;

// A new process on the same data folder: every static store starts over, the file stays.
class RestartTest : public engine::test::HeadlessTest {
protected:
    // The span counts from the first boot, not from the previous one. A failed ASSERT here leaves
    // only Boot itself; the calling test carries on.
    void Boot(TimeSpan sinceFirstBoot) {
        ASSERT_TRUE(PlayerPrefs::OpenSqlite(dir_ / "prefs.sqlite3"));
        fakes_ = engine::platform::Platform::UseFakes();
        fakes_.trustedClock->Set(base_ + sinceFirstBoot);
        fakes_.deviceClock->Set(base_ + sinceFirstBoot);
        auto* go = engine::GameObject::Create("Pet");
        go->AddComponent<HungerTimer>();
        go->AddComponent<LoveTimer>();
        Step(1);
    }
    void Restart(TimeSpan sinceFirstBoot) {
        TearDown();
        SetUp();
        Boot(sinceFirstBoot);
    }

    // A member of the fixture object, so the folder outlives the TearDown and SetUp inside
    // Restart.
    engine::test::ScratchDir dir_;
    DateTime base_{2026, 3, 5, 12, 0, 0, engine::DateTimeKind::Local};
    engine::platform::Platform::Fakes fakes_;
};

TEST_F(RestartTest, NeedsBalanceAgeAndExperienceContinue) {
    Boot(TimeSpan::Zero());
    PlayerPrefs::SetString("FIRST_TUTORIAL_", "DONE");
    DateEvents::UpdateDatePair(HungerTimer::timerString, base_.AddSeconds(-3000));
    // The deficit of 2700 s shrinks by 18 * 33 = 594 to 2106, which is level 36.18.
    HungerTimer::instance->AddValue(18);
    LoveTimer::instance->SetValuePerPercentage(100);
    Inventory::AddCoins(25);
    Inventory::AddGem(3);
    ASSERT_TRUE(Inventory::PurchaseWithCoins(5));
    AxolotlEvolution::SetAge(static_cast<int>(eAxolotlAge::CHILD));
    AxolotlEvolution::SetExp(27.0f);
    const float food = AxolotlStats::GetStat(eAxolotlStat::FOOD);
    ASSERT_NEAR(food, 36.18f, 0.01f);

    Restart(TimeSpan::Zero());
    // Checked before the first getter, because reading the balance is what loads it.
    EXPECT_FALSE(Inventory::dataLoaded());
    EXPECT_EQ(Inventory::GetCoinCount(), 20);
    EXPECT_EQ(Inventory::GetGemCount(), 3);
    // Exact equality works because the clock stands at the same instant as before the restart.
    EXPECT_FLOAT_EQ(AxolotlStats::GetStat(eAxolotlStat::FOOD), food);
    EXPECT_FLOAT_EQ(AxolotlStats::GetStat(eAxolotlStat::LOVE), 100.0f);
    EXPECT_EQ(AxolotlEvolution::GetAge(), static_cast<int>(eAxolotlAge::CHILD));
    EXPECT_FLOAT_EQ(AxolotlEvolution::GetExp(), 27.0f);

    // Closed for ten minutes: love falls by the formula, hunger reaches its end.
    Restart(TimeSpan::FromMinutes(10));
    // The first 300 of the 600 s are grace, so love loses only 300 / 33 = 9.09 points.
    EXPECT_NEAR(AxolotlStats::GetStat(eAxolotlStat::LOVE), 100.0f - 300.0f / 3300.0f * 100.0f, 0.01f);
    // Hunger's grace was used up before, so all 600 s count: 2706 s of deficit leave level 18.
    EXPECT_NEAR(AxolotlStats::GetStat(eAxolotlStat::FOOD), 100.0f - (2106.0f + 600.0f) / 3300.0f * 100.0f, 0.01f);
}

} // namespace
} // namespace game
