/*
 * Ties a collider to the physics registry for its whole lifetime and derives its world placement
 * from the transform. Subclasses combine worldCenter, worldScale and worldRotation in worldShape,
 * which bounds and OverlapPoint call afresh each time, so nothing is cached here.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace engine {

Collider2D::Collider2D() { Physics2D::Register(this); }
// Also clears this pointer from contacts and from trigger messages still waiting to go out.
Collider2D::~Collider2D() { Physics2D::Unregister(this); }

// Sends exits at once only when the collider or its object is being destroyed; a plain disable
// leaves them to the next fixed step.
void Collider2D::OnDisable() { Physics2D::ColliderDisabled(this); }

Vector2 Collider2D::worldCenter() const {
    Vector3 p = transform()->TransformPoint(Vector3(offset));
    return {p.x, p.y};
}
Vector2 Collider2D::worldScale() const {
    Vector3 s = transform()->lossyScale();
    return {std::fabs(s.x), std::fabs(s.y)};
}
float Collider2D::worldRotation() const { return transform()->eulerAngles().z; }

Bounds Collider2D::bounds() const { return worldShape().aabb(transform()->position().z); }
bool Collider2D::OverlapPoint(Vector2 point) const { return worldShape().Contains(point); }

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // GetComponentInParent<Rigidbody2D>(true), by kind: the trigger pass asks this a lot.
    if (!gameObject()) return nullptr;
    // Starts at the collider's own object, so a body there wins over one on a parent.
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->FirstOfKind<Rigidbody2D>()) return rb;
    return nullptr;
}

bool Collider2D::participates() const {
    Rigidbody2D* rb = nullptr;
    return participates(rb);
}

bool Collider2D::participates(Rigidbody2D*& body) const {
    body = nullptr;
    if (!gameObject() || destroyRequested() || !isActiveAndEnabled()) return false;
    body = attachedRigidbody();
    // A body that is not simulated gives false yet is still handed back; the earlier exit leaves
    // it null.
    return !body || body->simulated;
}

bool Collider2D::IsTouching(const Collider2D* other) const { return Physics2D::IsTouching(this, other); }

} // namespace engine
