#pragma once
// A circle collider; the larger of the x and y scales scales its radius.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float r) : radius(r) {}

    float radius = 0.5f;

    Shape2D worldShape() const override;
};

} // namespace engine
