#pragma once
// The base of the framework's tool managers (the popup controller, the cheats manager): the
// registry QuenManager finds them in the loaded scenes and calls Init on each.
#include "engine/scene/MonoBehaviour.h"

namespace fw {

class QuenToolManager : public engine::MonoBehaviour {
public:
    // The manager's start-up; called by the registry when it is created.
    virtual void Init() {}
};

} // namespace fw
