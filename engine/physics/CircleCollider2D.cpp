/*
 * Scales the radius by worldScale's absolute values, so mirroring never makes it negative.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

namespace engine {

Shape2D CircleCollider2D::worldShape() const {
    Vector2 s = worldScale();
    return Shape2D::Circle(worldCenter(), radius * std::max(s.x, s.y));
}

} // namespace engine
