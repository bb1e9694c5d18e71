/*
 * Feeds hand-made pointer samples into the input manager and checks which gestures it reports.
 * Press, hold and release go straight to ProcessPointer with an explicit time, so distances and
 * durations are exact and no frames are needed. The fixture records taps, touches and halves as
 * words in one log, and swipes in two lists by direction, which lets the tests check both the kind
 * of gesture and the order of events. One test steps a frame instead, to see the limits derived
 * from the screen size.
 */
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"

#include "game/Input/InputManager.h"

#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::Vector2;

// Records every gesture of one InputManager as words, in order.
class GestureTest : public engine::test::HeadlessTest {
protected:
    // The limits are set by hand, so the gesture tests don't depend on the screen of the machine
    // running them.
    void SetUp() override {
        HeadlessTest::SetUp();
        im_ = engine::GameObject::Create("Input")->AddComponent<InputManager>();
        // A 1080-pixel-wide screen: swipes from 120 px, halves split at 540.
        im_->minDistanceForSwipe = static_cast<float>(1080 / 9);
        im_->halfHorizontalScreen = static_cast<float>(1080 / 2);
        // Builds a handler that appends a fixed word. It keeps only the pointer, which is fine for
        // string literals because they last as long as the program.
        auto word = [this](const char* w) { return [this, w] { log_.emplace_back(w); }; };
        subs_.push_back(im_->tap.Subscribe(word("tap")));
        subs_.push_back(im_->tapLeft.Subscribe(word("tapLeft")));
        subs_.push_back(im_->tapRight.Subscribe(word("tapRight")));
        subs_.push_back(im_->touchStart.Subscribe(word("start")));
        subs_.push_back(im_->touchEnd.Subscribe(word("end")));
        subs_.push_back(im_->touchLeft.Subscribe(word("left")));
        subs_.push_back(im_->touchRight.Subscribe(word("right")));
        subs_.push_back(im_->eightDirections.Subscribe([this](eSwipeDirection d) { eight_.push_back(d); }));
        subs_.push_back(im_->fourDirections.Subscribe([this](eSwipeDirection d) { four_.push_back(d); }));
    }

    // A whole touch in two samples, pressed at 10 s and released the given seconds later, with no
    // held sample between them.
    void Touch(Vector2 from, Vector2 to, float seconds) {
        im_->ProcessPointer(true, true, false, from, 10.0f);
        im_->ProcessPointer(false, false, true, to, 10.0f + seconds);
    }

    InputManager* im_ = nullptr;
    std::vector<std::string> log_;
    std::vector<eSwipeDirection> four_, eight_;
    std::vector<engine::Subscription> subs_;
};

TEST_F(GestureTest, StartDistanceIsAScreenNinthAndHalvesSplitAtTheMiddle) {
    engine::Screen::SetResolution(1080, 1920);
    auto* fresh = engine::GameObject::Create("Other")->AddComponent<InputManager>();
    // The limits are computed as the component starts, which needs a frame: 1080 / 9 = 120 and
    // 1080 / 2 = 540.
    Step(1);
    EXPECT_FLOAT_EQ(fresh->minDistanceForSwipe, 120.0f);
    EXPECT_FLOAT_EQ(fresh->halfHorizontalScreen, 540.0f);
}

TEST_F(GestureTest, TapsAndHalves) {
    // A touch at exactly 540 belongs to the right half.
    Touch({540, 100}, {540, 100}, 0.1f);
    EXPECT_EQ(log_, (std::vector<std::string>{"start", "right", "end", "tap", "tapRight"}));
    log_.clear();
    // The half is fixed where the finger goes down: 539 is left even though the release at 600 is
    // on the right. The 61 pixels moved are still below 120, so it remains a tap.
    Touch({539, 100}, {600, 100}, 0.1f);
    EXPECT_EQ(log_, (std::vector<std::string>{"start", "left", "end", "tap", "tapLeft"}));
}

TEST_F(GestureTest, BoundariesOfTapAndSwipe) {
    // Exactly the swipe distance: neither a tap nor a swipe.
    Touch({100, 100}, {100, 220}, 0.1f);
    // The 120 pixels moved equal the limit: a tap needs less and a swipe needs more.
    EXPECT_EQ(log_, (std::vector<std::string>{"start", "left", "end"}));
    EXPECT_TRUE(four_.empty());
    log_.clear();
    // A still release after 0.25 s: no tap.
    Touch({100, 100}, {100, 100}, 0.25f);
    EXPECT_EQ(log_, (std::vector<std::string>{"start", "left", "end"}));
    // A long drag is no swipe.
    Touch({100, 100}, {100, 400}, 1.0f);
    EXPECT_TRUE(four_.empty());
}

TEST_F(GestureTest, SwipeDirections) {
    // Offsets from the press point with the direction expected on each scale. Angles run clockwise
    // from up. On the four-way scale a diagonal falls to one neighbour: 45 and 315 degrees to Up,
    // 135 to Right, 225 to Down, so Left holds only what lies strictly between 225 and 315.
    struct Case {
        float dx, dy;
        eSwipeDirection four, eight;
    };
    using D = eSwipeDirection;
    const Case cases[] = {
        {0, 200, D::Up, D::Up},       {200, 200, D::Up, D::UpRight},       // 45 degrees
        {200, 0, D::Right, D::Right}, {200, -200, D::Right, D::RightDown}, // 135 degrees
        {0, -200, D::Down, D::Down},  {-200, -200, D::Down, D::DownLeft},  // 225 degrees
        {-200, 0, D::Left, D::Left},  {-200, 200, D::Up, D::LeftUp},       // 315 degrees
    };
    for (const auto& c : cases) {
        four_.clear();
        eight_.clear();
        // Each offset is at least 200 pixels long and takes 0.3 s, so it is far and quick enough
        // to count as a swipe.
        Touch({500, 500}, {500 + c.dx, 500 + c.dy}, 0.3f);
        ASSERT_EQ(four_.size(), 1u);
        EXPECT_EQ(four_[0], c.four) << c.dx << "," << c.dy;
        ASSERT_EQ(eight_.size(), 1u);
        EXPECT_EQ(eight_[0], c.eight) << c.dx << "," << c.dy;
    }
    EXPECT_FLOAT_EQ(InputManager::CompassAngle(0, 1), 0.0f);
    EXPECT_FLOAT_EQ(InputManager::CompassAngle(-1, 0), 270.0f);
}

TEST_F(GestureTest, HalfSwipeWhileHeldThenSwipeAgainAtRelease) {
    std::vector<eSwipeDirection> half;
    int holds = 0;
    auto h = im_->fourDirectionsHalfSwipe.Subscribe([&](eSwipeDirection d) { half.push_back(d); });
    auto hl = im_->holdLeft.Subscribe([&] { ++holds; });
    // The finger starts at x = 100. At 150 it has moved 50 pixels, too little; at 300 it has moved
    // 200, past the limit of 120, so the half swipe fires while the finger is still down.
    im_->ProcessPointer(true, true, false, {100, 100}, 1.0f);
    im_->ProcessPointer(false, true, false, {150, 100}, 1.05f);
    EXPECT_TRUE(half.empty());
    im_->ProcessPointer(false, true, false, {300, 100}, 1.1f);
    EXPECT_EQ(half, std::vector<eSwipeDirection>{eSwipeDirection::Right});
    im_->ProcessPointer(false, true, false, {400, 100}, 1.15f);
    // Of the four samples with the finger down, the first three count as holds, including the one
    // that chooses the half swipe.
    EXPECT_EQ(holds, 3); // holds stop once the half swipe is chosen
    im_->ProcessPointer(false, false, true, {400, 100}, 1.2f);
    EXPECT_EQ(half.size(), 1u);
    // The release, 300 pixels away after 0.2 s, reports a full swipe of its own, while the half
    // swipe is not repeated.
    EXPECT_EQ(four_, std::vector<eSwipeDirection>{eSwipeDirection::Right});
}

} // namespace
} // namespace game
