/*
 * Feeds hand-made SDL events to a hidden window and reads the result back through Input. The
 * events go straight to HandleEvent, bypassing SDL's queue, and a Step must follow before a test
 * looks at touches or keys. The fixture's 100 by 200 window gives the numbers behind the expected
 * positions. The key table is checked on its own, without a window.
 */
#include "engine/backend/sdl/SdlInputBridge.h"
#include "engine/input/Input.h"

#include "support/HeadlessFixture.h"
#include "support/SdlTestWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

class SdlInputBridgeTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        window_ = test::OpenTestWindow(100, 200);
        // A fatal failure here makes GoogleTest skip the test body, so the tests can use window_
        // without checking it.
        ASSERT_TRUE(window_);
    }
    void TearDown() override {
        // The window goes first, while what the base fixture set up is still there.
        window_.reset();
        HeadlessTest::TearDown();
    }
    // SDL_Event is a union, so only the member that belongs to the type is filled in. The zeroed
    // which field also keeps the event from looking like SDL's touch-made mouse,
    // SDL_TOUCH_MOUSEID.
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        window_->HandleEvent(e);
    }
    void Key(Uint32 type, SDL_Keycode k) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        window_->HandleEvent(e);
    }
    std::unique_ptr<SdlWindow> window_;
};

TEST_F(SdlInputBridgeTest, TheMouseIsFingerZeroWithTheOriginAtTheBottomLeft) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 30);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 10);
    // SDL counts y down from the top and Input counts it up from the bottom: 200 - 30 = 170.
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 170);
    Mouse(SDL_MOUSEMOTION, 20, 40);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 160);
    Mouse(SDL_MOUSEBUTTONUP, 20, 40);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlInputBridgeTest, RealTouchesGetTheirOwnFingerIds) {
    auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        window_->HandleEvent(e);
    };
    finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f);
    finger(SDL_FINGERDOWN, 9002, 0.1f, 0.9f);
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    // Finger coordinates are fractions of the window: 0.5 * 100 = 50 across, and 200 - 0.25 * 200
    // = 150 up.
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 50);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 150);
    finger(SDL_FINGERUP, 9001, 0.5f, 0.25f);
    // One Step delivers the lift and another passes before the next finger lands, so id 0 is free
    // by then.
    Step();
    Step();
    finger(SDL_FINGERDOWN, 9003, 0.5f, 0.5f); // the freed id comes round again
    Step();
    bool sawZero = false;
    // Finger 9002 is still down, so the new touch may sit at either index; the search does not
    // depend on the order.
    for (int i = 0; i < Input::touchCount(); ++i) sawZero |= Input::GetTouch(i).fingerId == 0;
    EXPECT_TRUE(sawZero);
}

TEST_F(SdlInputBridgeTest, EscapeIsTheBackKeyAndFocusLossCancelsTheHeldMouse) {
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    Key(SDL_KEYUP, SDLK_ESCAPE);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));

    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    Step();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    window_->HandleEvent(e);
    Step();
    // The button was not released, yet the touch must still be listed for this frame, so that game
    // code can see it end as Canceled.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST(SdlInputBridgeKeys, MapsTheKeysGamesAskFor) {
    const std::pair<SDL_Keycode, KeyCode> cases[] = {
        {SDLK_a, KeyCode::A},           {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},      {SDLK_9, KeyCode::Alpha9},
        {SDLK_F1, KeyCode::F1},         {SDLK_F12, KeyCode::F12},
        {SDLK_KP_0, KeyCode::Keypad0},  {SDLK_KP_9, KeyCode::Keypad9},
        {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_RETURN, KeyCode::Return}, {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_SPACE, KeyCode::Space},   {SDLK_LEFT, KeyCode::LeftArrow},
    };
    for (const auto& [sdl, key] : cases) EXPECT_EQ(SdlInputBridge::KeyCodeOf(sdl), static_cast<int>(key)) << sdl;
    // Zero is the answer for a key that has no mapping.
    EXPECT_EQ(SdlInputBridge::KeyCodeOf(SDLK_CAPSLOCK), 0);
}

} // namespace
} // namespace engine
