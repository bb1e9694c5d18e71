#pragma once
// Selection handler: OnSelect is called when the object becomes the event system's selected object.
#include "engine/ui/BaseEventData.h"

namespace engine {

class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& eventData) = 0;
};

} // namespace engine
