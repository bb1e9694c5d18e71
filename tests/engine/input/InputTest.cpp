/*
 * Feeds scripted pointer, key and text events to Input and checks what it reports one frame later.
 * A test injects events, calls Step to run a frame, then reads Input's static queries, so what is
 * injected before a Step belongs to the frame that follows. A table of short scripts covers the
 * phases of finger 0; the other tests cover the mouse view, key edges, separate fingers, tap
 * counts and typed text. Input is used through static calls, so a test that needs a clean start
 * midway runs TearDown and SetUp itself.
 */
#include "engine/input/Input.h"

#include "support/HeadlessFixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// One script: before[f] runs ahead of frame f and phases[f] is what that frame must show. The loop
// is bounded by before alone, so both lists need the same length.
struct PhaseCase {
    std::string name;
    // Injections before each frame; the touch phase expected in that frame ("-" = no touch).
    std::vector<std::function<void()>> before;
    std::vector<std::string> phases;
};

// Looks a finger up by its id and not by its index, because the two can differ: finger 3 may sit
// at index 1.
std::string PhaseOf(int id) {
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        if (t.fingerId != id) continue;
        switch (t.phase) {
        case TouchPhase::Began: return "B";
        case TouchPhase::Moved: return "M";
        case TouchPhase::Stationary: return "S";
        case TouchPhase::Ended: return "E";
        case TouchPhase::Canceled: return "C";
        }
    }
    return "-";
}

// The point is captured by value because the returned lambda runs later, when the caller's
// temporary is gone.
auto Down(Vector2 p) {
    return [p] { Input::InjectPointerDown(0, p); };
}
auto Move(Vector2 p) {
    return [p] { Input::InjectPointerMove(0, p); };
}
auto Up(Vector2 p) {
    return [p] { Input::InjectPointerUp(0, p); };
}
auto Nothing() {
    return [] {};
}
// Puts two injections ahead of the same frame, in argument order: a press then a release is a tap,
// the reverse is a re-press.
auto Both(std::function<void()> a, std::function<void()> b) {
    return [a, b] {
        a();
        b();
    };
}

} // namespace

class InputTest : public test::HeadlessTest {};

TEST_F(InputTest, TouchPhasesAcrossFrames) {
    const std::vector<PhaseCase> cases = {
        {"press hold release", {Down({1, 1}), Nothing(), Up({1, 1}), Nothing()}, {"B", "S", "E", "-"}},
        {"press move release",
         {Down({1, 1}), Move({5, 1}), Nothing(), Up({5, 1}), Nothing()},
         {"B", "M", "S", "E", "-"}},
        {"move to the same place is stationary", {Down({1, 1}), Move({1, 1})}, {"B", "S"}},
        {"tap within one frame keeps Began", {Both(Down({1, 1}), Up({1, 1})), Nothing(), Nothing()}, {"B", "E", "-"}},
        {"release and press again in one frame",
         {Down({1, 1}), Both(Up({1, 1}), Down({9, 9})), Nothing(), Nothing()},
         {"B", "E", "B", "S"}},
        {"move without a press is ignored", {Move({3, 3}), Up({3, 3})}, {"-", "-"}},
        {"cancel ends the touch", {Down({1, 1}), [] { Input::InjectPointerCancel(0); }, Nothing()}, {"B", "C", "-"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restarts the engine for each row, since some scripts end with the finger still down and
        // would otherwise spill into the next one.
        TearDown();
        SetUp();
        for (std::size_t f = 0; f < c.before.size(); ++f) {
            // Input spreads out events that share a frame: a tap injected whole before frame 0
            // shows B, then E in frame 1. A release and press before frame 1 show E there and hold
            // the new B back until frame 2.
            c.before[f]();
            Step();
            EXPECT_EQ(PhaseOf(0), c.phases[f]) << "frame " << f;
        }
    }
}

TEST_F(InputTest, MouseIsFingerZeroAndDownUpLastOneFrame) {
    Input::InjectPointerDown(0, {10, 20});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Vector2(Input::mousePosition().x, Input::mousePosition().y), Vector2(10, 20));
    Input::InjectPointerMove(0, {15, 30});
    Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // The delta is taken between frames: (15, 30) minus (10, 20).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 10));
    Input::InjectPointerUp(0, {15, 30});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // With nothing new injected, this frame must drop both the button-up edge and the ended touch.
    Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST_F(InputTest, KeyStatesAcrossFrames) {
    Input::InjectKeyDown(KeyCode::Escape);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
    Input::InjectKeyDown(KeyCode::Escape); // auto-repeat is not a new press
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKey());
    Input::InjectKeyUp(KeyCode::Escape);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::anyKey());

    // Pressed and released between two frames: both edges show in the one frame.
    Input::InjectKeyDown(KeyCode::A);
    Input::InjectKeyUp(KeyCode::A);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

TEST_F(InputTest, FingersAreIndependentUnlessMultiTouchIsOff) {
    Input::InjectPointerDown(0, {1, 1});
    Input::InjectPointerDown(3, {50, 50});
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    // Ids may have gaps; touches are indexed densely, so id 3 is the second touch.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 3);
    Input::InjectPointerUp(3, {50, 50});
    Step();
    EXPECT_EQ(PhaseOf(3), "E");
    EXPECT_EQ(PhaseOf(0), "S");

    TearDown();
    SetUp();
    Input::multiTouchEnabled = false;
    Input::InjectPointerDown(0, {1, 1});
    Input::InjectPointerDown(1, {5, 5});
    Step();
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, QuickTapsCountUpNearbyOnly) {
    for (int i = 0; i < 2; ++i) {
        Input::InjectPointerDown(0, {100, 100});
        Step();
        // Two taps on one spot count 1, then 2. The press at (400, 400) below is too far away to
        // continue the run and starts again at 1.
        EXPECT_EQ(Input::GetTouch(0).tapCount, i + 1);
        Input::InjectPointerUp(0, {100, 100});
        Step();
    }
    Input::InjectPointerDown(0, {400, 400});
    Step();
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
    // The accented letter is two UTF-8 bytes, so the text must come back as the same three bytes.
    Input::InjectText("h\xC3\xA9");
    Step();
    EXPECT_EQ(Input::inputString(), "h\xC3\xA9");
    Step();
    EXPECT_EQ(Input::inputString(), "");
}
