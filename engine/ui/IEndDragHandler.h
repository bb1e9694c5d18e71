#pragma once
// Pointer handler: OnEndDrag is called when a pointer is released (or lost) while dragging the object. A component derives from this as well
// as from MonoBehaviour; the event system finds it on the hit object or its nearest parent.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

} // namespace engine
