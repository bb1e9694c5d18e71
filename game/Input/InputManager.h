#pragma once
// Turns the primary pointer into gestures for the minigames: touch start/end, screen halves,
// holds, taps, four- and eight-way swipes and a half swipe decided while the finger is down.
// Subscribers hold a reference to the component; there is no static instance.
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/MonoBehaviour.h"

#include "game/Input/eSwipeDirection.h"

namespace game {

class InputManager : public engine::MonoBehaviour {
public:
    using DirectionEvent = engine::Event<eSwipeDirection>;
    using InputEvent = engine::Event<>;

    DirectionEvent fourDirections;
    DirectionEvent fourDirectionsHalfSwipe;
    DirectionEvent eightDirections;
    InputEvent tap, tapRight, tapLeft, touchStart, touchEnd, touchRight, touchLeft, holdRight, holdLeft;

    float maxTimeToCountAsSwipe = 1.0f;
    float minDistanceForSwipe = 0.0f;
    float halfHorizontalScreen = 0.0f;
    float touchStarted = 0.0f;
    engine::Vector2 mouseStartPosition{};
    bool swipeChosen = true;

    static engine::Vector3 topLeftCorner;
    static engine::Vector3 botRightCorner;

    // Recomputes both corners from the main camera.
    static void InitializeCorners();

    // 0 is up, 90 right, 180 down, 270 left; within [0, 360].
    static float CompassAngle(float dx, float dy);
    static eSwipeDirection FourWayChoice(float b);
    static eSwipeDirection EightWayChoice(float b);

    // One frame of the primary pointer: went down, is held, went up, where it is, the game time.
    void ProcessPointer(bool down, bool held, bool up, engine::Vector2 position, float now);

protected:
    void Start() override;
    void Update() override;

private:
    bool IsLeftHalf() const { return mouseStartPosition.x < halfHorizontalScreen; }
};

} // namespace game
