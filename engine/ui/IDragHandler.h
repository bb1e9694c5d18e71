#pragma once
// Pointer handler: OnDrag is called when a pointer is moved while dragging the object. A component derives from this as well
// as from MonoBehaviour; the event system finds it on the hit object or its nearest parent.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

} // namespace engine
