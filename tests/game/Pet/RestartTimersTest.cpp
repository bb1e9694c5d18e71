/*
 * Checks the keyboard shortcuts that change the needs, and that they work only while the debug
 * flag is on. The trusted clock stays at now_, so each shift of a start date comes from a key
 * press alone.
 */
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"

#include "game/Needs/HungerTimer.h"
#include "game/Needs/LoveTimer.h"
#include "game/Needs/RestartTimers.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Time/DateEvents.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Input;
using engine::KeyCode;

class RestartTimersTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        fakes_ = engine::platform::Platform::UseFakes();
        fakes_.trustedClock->Set(now_);
        // 2000 s lies mid-curve with a deficit of 1700. Five points then move the date by exactly
        // 165 s, without snapping to full or meeting the cap at empty.
        DateEvents::UpdateDatePair(HungerTimer::timerString, now_.AddSeconds(-2000));
        DateEvents::UpdateDatePair(LoveTimer::timerString, now_.AddSeconds(-2000));
        auto* go = engine::GameObject::Create("Timers");
        keys_ = go->AddComponent<RestartTimers>();
        // Both references are set before the first step, so the keys have their timers from the
        // first frame on.
        keys_->hungerTimer = go->AddComponent<HungerTimer>();
        keys_->loveTimer = go->AddComponent<LoveTimer>();
        Step(1);
    }
    void Press(KeyCode key) {
        Input::InjectKeyDown(key);
        // Press and release get a frame each, so the next press is again seen as a new one.
        Step(1);
        Input::InjectKeyUp(key);
        Step(1);
    }
    double SinceStart(const std::string& name) { return (now_ - DateEvents::GetDate(name)).TotalSeconds(); }

    engine::DateTime now_{2026, 3, 5, 12, 0, 0, engine::DateTimeKind::Local};
    engine::platform::Platform::Fakes fakes_;
    RestartTimers* keys_ = nullptr;
};

TEST_F(RestartTimersTest, KeysDoNothingWithoutTheDebugFlag) {
    AxolotlStats::SetStat(eAxolotlStat::SLEEP, 10.0f);
    for (auto key : {KeyCode::A, KeyCode::D, KeyCode::F, KeyCode::G}) Press(key);
    EXPECT_DOUBLE_EQ(SinceStart(HungerTimer::timerString), 2000.0);
    EXPECT_DOUBLE_EQ(SinceStart(LoveTimer::timerString), 2000.0);
    EXPECT_FLOAT_EQ(AxolotlStats::GetStat(eAxolotlStat::SLEEP), 10.0f);
}

TEST_F(RestartTimersTest, KeysChangeTheNeedsWithTheDebugFlag) {
    engine::Application::SetDebugKeys(true);
    Press(KeyCode::A); // love + 5 points = 165 s
    EXPECT_DOUBLE_EQ(SinceStart(LoveTimer::timerString), 2000.0 - 165.0);
    Press(KeyCode::D);
    EXPECT_DOUBLE_EQ(SinceStart(HungerTimer::timerString), 2000.0 - 165.0);
    AxolotlStats::SetStat(eAxolotlStat::SLEEP, 10.0f);
    Press(KeyCode::F);
    // Sleep has no start date, so the key adds its 5 points straight to the stat.
    EXPECT_FLOAT_EQ(AxolotlStats::GetStat(eAxolotlStat::SLEEP), 15.0f);
    Press(KeyCode::G);
    // This key puts the start exactly at the end of the curve, 300 + 3300 s ago, and not at the
    // never-date that EmptyTime stores.
    EXPECT_DOUBLE_EQ(SinceStart(LoveTimer::timerString), 3600.0);
    EXPECT_DOUBLE_EQ(SinceStart(HungerTimer::timerString), 3600.0);
    EXPECT_FLOAT_EQ(AxolotlStats::GetStat(eAxolotlStat::FOOD), 0.0f);
}

} // namespace
} // namespace game
