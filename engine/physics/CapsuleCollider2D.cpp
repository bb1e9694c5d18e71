/*
 * Builds the capsule as a box with no extent along one axis, widened by a radius.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

Shape2D CapsuleCollider2D::worldShape() const {
    Vector2 s = Vector2::Scale(size, worldScale());
    float w = std::fabs(s.x), h = std::fabs(s.y);
    // The zero-size box supplies only centre and rotation; radius and half are filled in below.
    Shape2D shape = Shape2D::Box(worldCenter(), Vector2::zero(), worldRotation());
    if (direction == CapsuleDirection2D::Vertical) {
        shape.radius = w * 0.5f;
        // A vertical 1 by 3 capsule gets radius 0.5 and half height 1. The clamp stops a negative
        // half when width exceeds height.
        shape.half = {0.f, std::max(h * 0.5f - shape.radius, 0.f)};
    } else {
        shape.radius = h * 0.5f;
        shape.half = {std::max(w * 0.5f - shape.radius, 0.f), 0.f};
    }
    return shape;
}

} // namespace engine
