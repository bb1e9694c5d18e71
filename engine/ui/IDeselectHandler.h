#pragma once
// Selection handler: OnDeselect is called when the object stops being the selected object.
#include "engine/ui/BaseEventData.h"

namespace engine {

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

} // namespace engine
