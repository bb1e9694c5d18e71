#pragma once
// The state of one pointer (a finger, or the mouse as finger 0) as the event system tracks it
// from press to release: where it is, what it pressed, drags and hovers.
#include "engine/core/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace engine {

class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    using BaseEventData::BaseEventData;

    int pointerId = 0;
    Vector2 position{};
    Vector2 delta{};
    Vector2 pressPosition{};
    Vector2 scrollDelta{};
    InputButton button = InputButton::Left;
    int clickCount = 0;
    float clickTime = 0.f;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool dragging = false;

    Handle<GameObject> pointerEnter;
    Handle<GameObject> pointerPress;
    Handle<GameObject> rawPointerPress;
    Handle<GameObject> lastPress;
    Handle<GameObject> pointerDrag;
    std::vector<Handle<GameObject>> hovered;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.f; }
};

} // namespace engine
