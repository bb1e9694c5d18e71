#pragma once
// A component that can be switched on and off and takes part in the frame (Start, Update ...).
// Switching it runs OnEnable/OnDisable when its object is active; it does not stop its routines
// (deactivating the object or destroying the component does).
#include "engine/scene/Component.h"

namespace engine {

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

protected:
    Behaviour() = default;
};

} // namespace engine
