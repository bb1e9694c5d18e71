#pragma once
// One finger (or the mouse, finger 0) as seen during the current frame. Positions are screen
// pixels with the origin at the bottom left.
#include "engine/core/Vector2.h"
#include "engine/input/TouchPhase.h"

namespace engine {

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition; // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
    float radius = 0.f;
    int tapCount = 1;
};

} // namespace engine
