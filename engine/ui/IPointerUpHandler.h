#pragma once
// Pointer handler: OnPointerUp is called when a pointer is released after a press that went to the object. A component derives from this as well
// as from MonoBehaviour; the event system finds it on the hit object or its nearest parent.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

} // namespace engine
