#pragma once
// Pointer handler: OnScroll is called when the mouse wheel turns over the object; the event's
// scrollDelta holds the turn. The event system finds it on the hit object or its nearest parent.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

} // namespace engine
