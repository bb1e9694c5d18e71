#pragma once
// A rectangle collider, optionally with rounded edges.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vector2 s) : size(s) {}

    Vector2 size = Vector2::one();
    float edgeRadius = 0.f; // grows the box outwards by this much, rounding its corners

    Shape2D worldShape() const override;
};

} // namespace engine
