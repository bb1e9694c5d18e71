// The ball catch's rules on the main scene: the lanes at the edges, where balls are aimed, balls
// in flight together, and a missed ball that leaves the streak be.
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include "game/MiniGames/BallMinigame.h"
#include "game/MiniGames/BallMinigame_CatchItem.h"

#include "support/MainSceneFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Plays the ball game as it runs in the main scene, reached by the same taps a player makes. Setup
// finishes the tutorial, gets through the splash, opens the menu and waits up to 120 frames for
// play to begin. The lane and the streak are static, so the tests write them directly before they
// act. The tests watch lastItem to see a shot, and its value before the shot, modulo the pool
// size, gives the ball that flew.
class BallMinigameTest : public engine::test::MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        FinishedFirstTutorial();
        ThroughTheSplash();
        Tap("HUD/MainUI/LowerButtons/MinigameButton");
        Tap("MinigameMenuCanvas/MinigameMenu/Circle/Ball");
        GameObject* go = engine::GameObject::Find("BallGame");
        ASSERT_NE(go, nullptr);
        game_ = go->GetComponent<BallMinigame>();
        ASSERT_TRUE(StepUntil([&] { return game_->canplay; }, 120));
    }

    int InFlight() const {
        int n = 0;
        for (auto& item : game_->items) n += item->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }

    using GameObject = engine::GameObject;
    BallMinigame* game_ = nullptr;
};

TEST_F(BallMinigameTest, MovesStopAtTheOuterLanes) {
    struct Case {
        int from, direction, to;
    };
    const Case cases[] = {{1, 1, 2}, {2, 1, 2}, {1, -1, 0}, {0, -1, 0}, {0, 1, 1}, {2, -1, 1}};
    for (const Case& c : cases) {
        // The lane is shared static state, so each case sets its own start and does not depend on
        // the one before.
        BallMinigame::lineID = c.from;
        game_->Move(c.direction);
        EXPECT_EQ(BallMinigame::lineID, c.to) << c.from << " " << c.direction;
    }
    // The last case leaves lane 1, so this step goes to lane 0. The catcher is there at once, with
    // no frame stepped.
    game_->Move(-1);
    EXPECT_FLOAT_EQ(game_->catcher->position().x, game_->finalPositions[0]->position().x);
}

TEST_F(BallMinigameTest, BallsAreNeverAimedAtTheCatchersLaneAndMayFlyTogether) {
    // Out of the catch band, so every ball flies its whole path.
    game_->catchMinY = game_->catchMaxY = 100.f;
    int shots = 0, most = 0;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        // Moves alternate, +1 at frames 0, 90, 180 and -1 at 45, 135, so shots are aimed at a
        // catcher that changes lanes.
        if (frame % 45 == 0) game_->Move(frame % 90 == 0 ? 1 : -1);
        // Both values are read before the frame, because the shot is aimed inside Step.
        const int before = game_->lastItem;
        const int lane = BallMinigame::lineID;
        Step();
        if (game_->lastItem != before) {
            ++shots;
            // The pool is reused in turn: with 4 items and before at 6, the ball just shot is item
            // 2.
            auto& ball = game_->items[static_cast<std::size_t>(before % static_cast<int>(game_->items.size()))];
            EXPECT_NE(ball->lineID, lane);
        }
        most = std::max(most, InFlight());
    }
    EXPECT_GE(shots, 10);
    EXPECT_GE(most, 2);
}

TEST_F(BallMinigameTest, AMissedBallLeavesTheStreak) {
    game_->catchMinY = game_->catchMaxY = 100.f;
    // A streak of 2 would show either a reset or a wrongly counted catch.
    BallMinigame_CatchItem::itt = 2;
    const int before = game_->lastItem;
    ASSERT_TRUE(StepUntil([&] { return game_->lastItem > before; }, 60 * 5));
    auto& ball = game_->items[static_cast<std::size_t>(before % static_cast<int>(game_->items.size()))];
    ASSERT_TRUE(StepUntil([&] { return !ball->gameObject()->activeSelf(); }, 60 * 5));
    EXPECT_EQ(BallMinigame_CatchItem::itt, 2);
    EXPECT_EQ(BallMinigame::lastEat, -5.f);
}

} // namespace
} // namespace game
