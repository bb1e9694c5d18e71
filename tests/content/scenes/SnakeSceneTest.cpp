// The snake minigame on its own composed scene, headless: the wrap at each edge, turning only
// while a half of the screen is held, the hurt spin, the ceiling of shown hazards and their reuse,
// the coins' hide cycle and pay, and the worms' fun bonus that outlasts the scene.
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

#include "game/Currency/CurrencyArea.h"
#include "game/Currency/Inventory.h"
#include "game/Input/InputManager.h"
#include "game/MiniGames/Snake/Coin.h"
#include "game/MiniGames/Snake/Hazard.h"
#include "game/MiniGames/Snake/HazardsSpawner.h"
#include "game/MiniGames/Snake/SnakePlayer.h"
#include "game/Needs/LoveTimer.h"
#include "game/Needs/NeedCurve.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Time/DateEvents.h"

#include "content/scenes/RegisterScenes.h"
#include "content/scenes/SnakeScene.h"

#include "support/HeadlessFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

using engine::GameObject;
using engine::Vector3;
using game::InputManager;

// Loads the snake scene alone for each test and drives it by frames, by injected touches and by
// moving objects onto the swimmer. SetUp() leaves the scene running with its player and spawner
// found, and the tests share those two pointers. Tests that need a still swimmer turn its mode off
// first. Things taken or hit are expected at one parking place outside the view, which Parked()
// recognises. Random waits are checked by their range, with the time limit just above the longest
// one.
class SnakeSceneTest : public engine::test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Scenes are loaded by name below, so they have to be registered first.
        content::RegisterScenes(content::SplashLoader::Game);
        engine::Screen::SetResolution(540, 960);
        fakes().trustedClock->Set(engine::DateTime{2026, 6, 1, 9, 0, 0});
        engine::SceneManager::LoadScene(content::SnakeScene::kName);
        // The scene's objects are looked up only after two frames, when the load has taken effect.
        Step(2);
        player = GameObject::Find("SnakePlayer")->GetComponent<game::SnakePlayer>();
        spawner = GameObject::Find("HazardsSpawner")->GetComponent<game::HazardsSpawner>();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(spawner, nullptr);
    }

    // The parking place is 100 units left of and 100 below the top left corner. The y tolerance is
    // wider than that of x because of the bobbing; z is left out.
    static bool Parked(GameObject* go) {
        const Vector3 p = go->transform()->position();
        // Hazards keep bobbing a little where they are parked.
        return std::abs(p.x - (InputManager::topLeftCorner.x - 100.f)) < 0.01f &&
               std::abs(p.y - (InputManager::topLeftCorner.y - 100.f)) < 0.05f;
    }

    // In degrees and compared without wrapping, so the turns tested must not cross the point where
    // the angle starts again.
    float Angle() const { return player->transform()->eulerAngles().z; }

    // Both objects belong to the loaded scene; the fixture only points at them.
    game::SnakePlayer* player = nullptr;
    game::HazardsSpawner* spawner = nullptr;
};

TEST_F(SnakeSceneTest, LeavingAnEdgeByMoreThanTheRadiusComesBackOnTheOppositeEdge) {
    const Vector3 tl = player->topLeftCorner;
    const Vector3 br = player->botRightCorner;
    const float r = player->radius;
    // The cases below rely on a positive radius and on y growing upwards; otherwise the edges and
    // their expected places would not be opposite.
    ASSERT_GT(r, 0.f);
    ASSERT_LT(tl.x, br.x);
    ASSERT_GT(tl.y, br.y);
    struct Case {
        const char* edge;
        Vector3 at;
        Vector3 expected;
    };
    // Each edge is passed by the radius plus 0.01, and the swimmer must land a full radius outside
    // the opposite edge. Leaving the right edge at br.x + r + 0.01 gives tl.x - r, with y kept and
    // z set from 0.3 to 0. The last row stops 0.01 short of the limit and must stay where it is.
    const Case cases[] = {
        {"right", {br.x + r + 0.01f, 0.5f, 0.3f}, {tl.x - r, 0.5f, 0.f}},
        {"left", {tl.x - r - 0.01f, -0.5f, 0.3f}, {br.x + r, -0.5f, 0.f}},
        {"top", {0.2f, tl.y + r + 0.01f, 0.3f}, {0.2f, br.y - r, 0.f}},
        {"bottom", {-0.2f, br.y - r - 0.01f, 0.3f}, {-0.2f, tl.y + r, 0.f}},
        {"inside by the radius", {br.x + r - 0.01f, 0.f, 0.f}, {br.x + r - 0.01f, 0.f, 0.f}},
    };
    player->mode = false; // the test steps the swim itself
    // With no speed the swim moves nothing by itself, so any change of position comes from the
    // wrap.
    player->maxSpeed = 0.f;
    for (const Case& c : cases) {
        player->transform()->SetPosition(c.at);
        player->Swim(1.f / 60.f);
        const Vector3 p = player->transform()->position();
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f) << c.edge;
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f) << c.edge;
        EXPECT_NEAR(p.z, c.expected.z, 1e-4f) << c.edge;
    }
}

TEST_F(SnakeSceneTest, SwimsForwardAndTurnsOnlyWhileAHalfIsHeld) {
    const Vector3 start = player->transform()->position();
    const float angle = Angle();
    // Half a second without a touch: it moves, but the angle must not change.
    Step(30);
    EXPECT_GT(player->transform()->position().y, start.y + 0.5f); // head first, straight up
    EXPECT_NEAR(Angle(), angle, 1e-3f);

    // A hold on the left half turns it counter-clockwise, on the right half clockwise.
    const engine::Vector2 left{100.f, 480.f};
    // The screen is 540 wide, so its middle is at 270: x 100 is in the left half and 440, used
    // later, in the right.
    engine::Input::InjectPointerDown(0, left);
    Step(30);
    const float turned = Angle();
    // Thirty frames are half a second, which gives half of maxRot, the turn per second. The
    // tolerance, a thirtieth of maxRot, is worth two frames of turning.
    EXPECT_NEAR(turned, angle + player->maxRot * 0.5f, player->maxRot / 30.f);
    engine::Input::InjectPointerUp(0, left);
    Step(1); // the frame of the release no longer turns
    EXPECT_NEAR(Angle(), turned, 1e-3f);
    Step(10);
    EXPECT_NEAR(Angle(), turned, 1e-3f);

    const engine::Vector2 right{440.f, 480.f};
    engine::Input::InjectPointerDown(0, right);
    Step(30);
    // Half of maxRot is expected again; asking for only 0.4 leaves some frames of slack.
    EXPECT_LT(Angle(), turned - player->maxRot * 0.4f);
    engine::Input::InjectPointerUp(0, right);
}

TEST_F(SnakeSceneTest, AHazardIsParkedAtOnceAndTheSwimmerSpinsTwoSecondsThenRestsHalfASecond) {
    ASSERT_TRUE(spawner->SpawnHazard());
    // A newly shown hazard is added at the back of the list.
    game::Hazard* hazard = spawner->hazardsOn.back().Get();
    // Put on the swimmer so that the next frames find the contact.
    hazard->transform()->SetPosition(player->transform()->position());
    ASSERT_TRUE(StepUntil([&] { return player->isHurt; }, 5));
    EXPECT_TRUE(Parked(hazard->gameObject()));
    EXPECT_TRUE(spawner->hazardsOn.empty());
    EXPECT_GE(player->hurtSpin, 5.f);
    EXPECT_LE(player->hurtSpin, 10.f);

    const Vector3 held = player->transform()->position();
    float last = Angle();
    Step(1);
    EXPECT_NE(Angle(), last); // spinning
    // With the frame above this is about 1.92 seconds after the hit, still inside the spin. The
    // steps below reach about 2.07, where the spin has ended, then 2.27, still resting, and 2.57,
    // past the whole 2.5 seconds.
    StepSeconds(1.9);
    EXPECT_TRUE(player->isHurt);
    // Compared exactly, since a hurt swimmer must not drift at all.
    EXPECT_EQ(player->transform()->position().x, held.x);
    EXPECT_EQ(player->transform()->position().y, held.y);
    StepSeconds(0.15); // the spin is over; the rest goes on
    last = Angle();
    StepSeconds(0.2);
    // Still hurt but no longer spinning: this is the half second of rest.
    EXPECT_EQ(Angle(), last);
    EXPECT_TRUE(player->isHurt);
    EXPECT_EQ(player->transform()->position().y, held.y);
    StepSeconds(0.3);
    EXPECT_FALSE(player->isHurt);
    Step(2);
    EXPECT_NE(player->transform()->position().y, held.y); // swimming again
}

TEST_F(SnakeSceneTest, AtMostFiveHazardsAreShownAndAParkedOneIsReused) {
    // Also keeps the swimmer from being wrapped back into the view from the far place set next.
    player->mode = false;
    player->transform()->SetPosition({50.f, 50.f, 0.f}); // out of the way
    // Remembers the hazards that exist from the start, so that the end of the test can show that
    // no new ones were made.
    std::set<game::Hazard*> made;
    for (auto& h : spawner->hazardsOff) made.insert(h.Get());
    ASSERT_EQ(made.size(), 5u);
    // Left to itself for a minute it never shows more than five.
    for (int s = 0; s < 60; ++s) {
        StepSeconds(1.0);
        ASSERT_LE(spawner->hazardsOn.size(), 5u);
        // A hazard is either shown or waiting, so the two lists together must keep adding up to
        // five.
        ASSERT_EQ(spawner->hazardsOn.size() + spawner->hazardsOff.size(), 5u);
    }
    // Ends because SpawnHazard() returns false once nothing more can be shown.
    while (spawner->SpawnHazard()) {}
    EXPECT_EQ(spawner->hazardsOn.size(), 5u);
    EXPECT_FALSE(spawner->SpawnHazard());

    game::Hazard* first = spawner->hazardsOn.front().Get();
    first->RemoveHazard();
    EXPECT_TRUE(Parked(first->gameObject()));
    // Parking also sets the depth to 1, which Parked() does not look at.
    EXPECT_NEAR(first->transform()->position().z, 1.f, 1e-6f);
    first->RemoveHazard(); // not shown: nothing
    EXPECT_EQ(spawner->hazardsOff.size(), 1u);
    ASSERT_TRUE(spawner->SpawnHazard());
    // It was the only one waiting, so the next spawn has to bring back this very object.
    EXPECT_EQ(spawner->hazardsOn.back().Get(), first);
    EXPECT_FALSE(Parked(first->gameObject()));
    for (auto& h : spawner->hazardsOn) EXPECT_TRUE(made.count(h.Get()));
}

TEST_F(SnakeSceneTest, ACoinTakenWhileShownPaysFiveAndShowsAgainTenToTwentySecondsLater) {
    player->mode = false;
    auto* coin = GameObject::Find("Coins/Coin1")->GetComponent<game::Coin>();
    EXPECT_TRUE(coin->isHidden); // the cycle starts hidden
    ASSERT_TRUE(StepUntil([&] { return !coin->isHidden; }, 60 * 21));
    // Read just before the coin is taken, so the differences below come from this coin alone.
    const int coins = game::Inventory::GetCoinCount();
    const int counted = engine::PlayerPrefs::GetInt(game::Coin::moneyKey, 0);
    coin->transform()->SetPosition(player->transform()->position());
    ASSERT_TRUE(StepUntil([&] { return coin->isHidden; }, 5));
    EXPECT_TRUE(Parked(coin->gameObject()));
    EXPECT_EQ(game::Inventory::GetCoinCount(), coins + 5);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::Coin::moneyKey, 0), counted + 5);
    auto* label = GameObject::Find("SnakeCanvas/Coins/Count")->GetComponent<engine::TextLabel>();
    // The label shows the count padded, so the expected text is made by the same function.
    EXPECT_EQ(label->text, game::CurrencyArea::PadCount(coins + 5));

    // The clock starts in the frame where the coin was found hidden. The 0.05 seconds of tolerance
    // below are three frames.
    const float hiddenAt = engine::Time::time();
    ASSERT_TRUE(StepUntil([&] { return !coin->isHidden; }, 60 * 21));
    const float after = engine::Time::time() - hiddenAt;
    EXPECT_GE(after, 10.f - 0.05f);
    EXPECT_LE(after, 20.f + 0.05f);
    EXPECT_FALSE(Parked(coin->gameObject()));
    // Left alone it hides again after its eight seconds.
    StepSeconds(8.1);
    EXPECT_TRUE(coin->isHidden);
    // Hiding because the time ran out pays nothing.
    EXPECT_EQ(game::Inventory::GetCoinCount(), coins + 5);
}

TEST_F(SnakeSceneTest, AWormRaisesFunByThreeAndTheLoveTimerKeepsIt) {
    player->mode = false;
    // Love half run down, through its timer's date as the main scene keeps it.
    const double seconds = game::NeedCurve::cooldownseconds + 50 * 33.0;
    // The timer's date and the stat are set from the same number of seconds, the cooldown plus 50
    // * 33 = 1650, so that they agree before the worm is eaten.
    game::DateEvents::UpdateDatePair(game::LoveTimer::timerString, fakes().trustedClock->Now().AddSeconds(-seconds));
    game::AxolotlStats::SetStat(game::eAxolotlStat::LOVE, game::NeedCurve::LevelAt(seconds));
    const float before = game::AxolotlStats::GetStat(game::eAxolotlStat::LOVE);
    GameObject* worm = GameObject::Find("Collectibles/Worm1");
    worm->transform()->SetPosition(player->transform()->position());
    Step(3);
    EXPECT_NEAR(game::AxolotlStats::GetStat(game::eAxolotlStat::LOVE), before + 3.f, 0.05f);
    // An eaten worm is moved away from the swimmer.
    EXPECT_NE(worm->transform()->position().x, player->transform()->position().x);
    const double since =
        (fakes().trustedClock->Now() - game::DateEvents::GetDate(game::LoveTimer::timerString)).TotalSeconds();
    // Turns the age of the stored date back into a level. The three points must show there as
    // well, since the date is what remains when the scene is gone.
    EXPECT_NEAR(game::NeedCurve::LevelAt(since), before + 3.f, 0.1f);
}

} // namespace
