#pragma once
// Pointer handler: OnInitializePotentialDrag is called when a pointer is pressed on an object that can be dragged, before any drag. A component derives from this as well
// as from MonoBehaviour; the event system finds it on the hit object or its nearest parent.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

} // namespace engine
