#pragma once
// Tells its listeners when its object is switched off: lets a feature follow another feature's
// screen closing without that screen knowing of it.
#include "engine/core/Event.h"
#include "engine/scene/MonoBehaviour.h"

namespace content {

class OnDisableRelay : public engine::MonoBehaviour {
public:
    engine::CallbackList<> disabled;

protected:
    void OnDisable() override { disabled.Invoke(); }
};

} // namespace content
