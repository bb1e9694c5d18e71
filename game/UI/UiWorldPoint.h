#pragma once
// Where an object is in the world: a world object's position, or for an interface object the
// world point under its centre on screen, so flights can start from a button.
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

engine::Vector3 UiWorldPoint(const engine::Transform* transform);

} // namespace game
