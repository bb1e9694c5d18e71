#pragma once
// Pointer handler: OnPointerEnter is called when a pointer is moved onto the object or a child of it. A component derives from this as well
// as from MonoBehaviour; the event system finds it on the hit object or its nearest parent.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

} // namespace engine
