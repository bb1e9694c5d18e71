#pragma once
// Marks an object (and its child colliders) as a body, which is what lets trigger contacts
// happen. There are no forces or gravity here: at each fixed step a body goes to its
// MovePosition target, or else moves by its velocity (Static bodies never move).
#include "engine/core/Vector2.h"
#include "engine/physics/RigidbodyType2D.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

class Rigidbody2D : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::Rigidbody2D;
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    // When false, its colliders take no part in queries or contacts.
    bool simulated = true;
    Vector2 velocity;
    float angularVelocity = 0.f; // degrees a second
    float gravityScale = 1.f;    // kept for scripts; there is no gravity
    float mass = 1.f;

    bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool k) { bodyType = k ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }

    Vector2 position() const;
    float rotation() const;
    // Moves there at the next fixed step (keeping z).
    void MovePosition(Vector2 target) { pendingPosition_ = target; }
    void MoveRotation(float degrees) { pendingRotation_ = degrees; }

private:
    friend class Physics2D;
    // Applies the pending moves or the velocities of every simulated body on an active object.
    static void StepAll(float dt);

    std::optional<Vector2> pendingPosition_;
    std::optional<float> pendingRotation_;
};

} // namespace engine
