/*
 * Leaves switching to World and combines the component's own flag with its object's hierarchy
 * state.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) { World::SetEnabled(this, enabled); }

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject()->activeInHierarchy(); }

} // namespace engine
