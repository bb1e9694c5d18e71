#pragma once
// The base of 2D colliders. A collider takes part in queries and trigger contacts while it is
// enabled, on an active object, and its rigidbody (if any) is simulated. Its shape follows the
// transform's world position, rotation about z and lossy scale; `offset` is in local units.
#include "engine/core/Bounds.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Shape2D.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Rigidbody2D;

class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    Vector2 offset;
    bool isTrigger = false;

    // World-space box around the shape.
    Bounds bounds() const;
    bool OverlapPoint(Vector2 point) const;
    // The Rigidbody2D on this object or the nearest parent, or null.
    Rigidbody2D* attachedRigidbody() const;
    // Enabled, on an active object, not being destroyed, rigidbody simulated.
    bool participates() const;
    // The same, also giving the rigidbody found on the way (null without one).
    bool participates(Rigidbody2D*& body) const;
    // In a trigger contact with `other` since the last fixed step.
    bool IsTouching(const Collider2D* other) const;

    // The shape in world space.
    virtual Shape2D worldShape() const = 0;

protected:
    Collider2D();
    void OnDisable() override;

    // The offset in world space, and the scale and rotation the shape takes from the transform.
    Vector2 worldCenter() const;
    Vector2 worldScale() const;
    float worldRotation() const;
};

} // namespace engine
