#pragma once
// A capsule collider inside the rectangle `size`: round ends across its direction. A capsule
// shorter than it is wide is a circle.
#include "engine/physics/CapsuleDirection2D.h"
#include "engine/physics/Collider2D.h"

namespace engine {

class CapsuleCollider2D : public Collider2D {
public:
    CapsuleCollider2D() = default;
    CapsuleCollider2D(Vector2 s, CapsuleDirection2D d) : size(s), direction(d) {}

    Vector2 size{0.5f, 1.f};
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;

    Shape2D worldShape() const override;
};

} // namespace engine
