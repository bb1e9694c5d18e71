/*
 * Scales the box per axis but its edge radius by the larger scale, keeping the corners round.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>

namespace engine {

Shape2D BoxCollider2D::worldShape() const {
    Vector2 s = worldScale();
    return Shape2D::Box(worldCenter(), Vector2::Scale(size, s), worldRotation(), edgeRadius * std::max(s.x, s.y));
}

} // namespace engine
