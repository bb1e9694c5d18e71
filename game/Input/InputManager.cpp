/*
 * Turns the pointer state sampled in each Update into touch, hold, tap and swipe events.
 * ProcessPointer does the work: a press records its position and time, and later frames are
 * measured against them. Start must run first, as it derives the swipe distance and the screen's
 * middle from the screen width. The two corners are static and shared, and change only when
 * InitializeCorners finds a main camera or the process reset clears them.
 */
#include "game/Input/InputManager.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include <cmath>
#include <numbers>

namespace game {

engine::Vector3 InputManager::topLeftCorner{};
engine::Vector3 InputManager::botRightCorner{};

namespace {
engine::ProcessResetRegistration reset{"InputManager", [] {
                                           InputManager::topLeftCorner = {};
                                           InputManager::botRightCorner = {};
                                       }};
} // namespace

void InputManager::InitializeCorners() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    topLeftCorner = cam->ViewportToWorldPoint(engine::Vector3{0.0f, 1.0f, 0.0f});
    botRightCorner = cam->ViewportToWorldPoint(engine::Vector3{1.0f, 0.0f, 0.0f});
}

float InputManager::CompassAngle(float dx, float dy) {
    // In double, so the diagonals land exactly on the 45-degree boundaries.
    double b = 90.0 - std::atan2(static_cast<double>(dy), static_cast<double>(dx)) * 180.0 / std::numbers::pi;
    if (b < 0.0) b += 360.0;
    if (b > 360.0) b -= 360.0;
    return static_cast<float>(b);
}

eSwipeDirection InputManager::FourWayChoice(float b) {
    // Up spans the wrap at 360, so it is tested first with an or; the later tests then need only
    // an upper bound. Exact diagonals go to the earlier sector: 45 is Up, 135 is Right.
    if (b >= 315.0f || b <= 45.0f) return eSwipeDirection::Up;
    if (b <= 135.0f) return eSwipeDirection::Right;
    if (b <= 225.0f) return eSwipeDirection::Down;
    return eSwipeDirection::Left;
}

eSwipeDirection InputManager::EightWayChoice(float b) {
    // Sectors are 45 degrees wide and centred on their direction, so Up runs from 337.5 through 0
    // to 22.5.
    if (b >= 337.5f || b <= 22.5f) return eSwipeDirection::Up;
    if (b <= 67.5f) return eSwipeDirection::UpRight;
    if (b <= 112.5f) return eSwipeDirection::Right;
    if (b <= 157.5f) return eSwipeDirection::RightDown;
    if (b <= 202.5f) return eSwipeDirection::Down;
    if (b <= 247.5f) return eSwipeDirection::DownLeft;
    if (b <= 292.5f) return eSwipeDirection::Left;
    return eSwipeDirection::LeftUp;
}

void InputManager::Start() {
    // On a screen 1080 wide a swipe must travel more than 120, and the halves meet at 540.
    minDistanceForSwipe = static_cast<float>(engine::Screen::width() / 9);
    halfHorizontalScreen = static_cast<float>(engine::Screen::width() / 2);
    InitializeCorners();
}

void InputManager::Update() {
    const engine::Vector3 p = engine::Input::mousePosition();
    ProcessPointer(engine::Input::GetMouseButtonDown(0), engine::Input::GetMouseButton(0),
                   engine::Input::GetMouseButtonUp(0), engine::Vector2{p.x, p.y}, engine::Time::time());
}

void InputManager::ProcessPointer(bool down, bool held, bool up, engine::Vector2 position, float now) {
    if (down) {
        // Set before the distance and time are computed, so the frame of the press measures zero
        // for both. Left or right is also judged by this point for the whole touch, wherever the
        // finger moves.
        mouseStartPosition = position;
        touchStarted = now;
        touchStart.Invoke();
        (IsLeftHalf() ? touchLeft : touchRight).Invoke();
        swipeChosen = false;
    }
    const engine::Vector2 move{position.x - mouseStartPosition.x, position.y - mouseStartPosition.y};
    const float d = std::sqrt(move.x * move.x + move.y * move.y);
    const float e = now - touchStarted;
    if (held && !swipeChosen) {
        // Fires at most once per press. Setting swipeChosen also ends the hold events, which
        // otherwise repeat each frame, until the next press.
        if (e < maxTimeToCountAsSwipe && d > minDistanceForSwipe && fourDirectionsHalfSwipe.HasSubscribers()) {
            fourDirectionsHalfSwipe.Invoke(FourWayChoice(CompassAngle(move.x, move.y)));
            swipeChosen = true;
        }
        (IsLeftHalf() ? holdLeft : holdRight).Invoke();
    }
    if (up) {
        touchEnd.Invoke();
        // A tap and a swipe exclude each other, as one needs less than the minimum distance and
        // the other more.
        if (e < 0.2f && d < minDistanceForSwipe) {
            tap.Invoke();
            (IsLeftHalf() ? tapLeft : tapRight).Invoke();
        }
        if (e < maxTimeToCountAsSwipe && d > minDistanceForSwipe) {
            // For example, a move of (150, 100) has length 180 and angle 56.3: Right in four
            // directions, UpRight in eight.
            const float b = CompassAngle(move.x, move.y);
            if (fourDirections.HasSubscribers()) fourDirections.Invoke(FourWayChoice(b));
            if (eightDirections.HasSubscribers()) eightDirections.Invoke(EightWayChoice(b));
        }
    }
}

} // namespace game
