/*
 * Keeps one list of bodies, which the constructor joins and the destructor leaves, and moves them
 * through their transforms at each step. A pending target is used once and cleared; without one,
 * velocity times dt is applied. Position and angle are handled apart, so a body can take a target
 * for one and a speed for the other.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
std::vector<Rigidbody2D*>& Bodies() {
    static auto* bodies = new std::vector<Rigidbody2D*>; // never destroyed, as bodies may go later
    return *bodies;
}
} // namespace

Rigidbody2D::Rigidbody2D() {
    AddKind(kKind);
    Bodies().push_back(this);
}
Rigidbody2D::~Rigidbody2D() { std::erase(Bodies(), this); }

Vector2 Rigidbody2D::position() const {
    Vector3 p = transform()->position();
    return {p.x, p.y};
}
float Rigidbody2D::rotation() const { return transform()->eulerAngles().z; }

void Rigidbody2D::StepAll(float dt) {
    // Moving a transform runs no game code, so the list holds still while it is walked.
    const std::vector<Rigidbody2D*>& bodies = Bodies();
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        Rigidbody2D* rb = bodies[i];
        // A body skipped here keeps its pending targets, so they are applied at the first step
        // after it is active and simulated again.
        if (!rb->gameObject() || !rb->gameObject()->activeInHierarchy() || !rb->simulated) continue;
        if (rb->bodyType == RigidbodyType2D::Static) {
            // Static drops its targets, so a later change of bodyType does not replay an old move.
            rb->pendingPosition_.reset();
            rb->pendingRotation_.reset();
            continue;
        }
        Transform* t = rb->transform();
        if (rb->pendingPosition_) {
            t->SetPosition({rb->pendingPosition_->x, rb->pendingPosition_->y, t->position().z});
            rb->pendingPosition_.reset();
        } else if (rb->velocity.sqrMagnitude() > 0.f) {
            const Vector3 p = t->position();
            t->SetPosition({p.x + rb->velocity.x * dt, p.y + rb->velocity.y * dt, p.z});
        }
        if (rb->pendingRotation_) {
            t->SetEulerAngles({0.f, 0.f, *rb->pendingRotation_});
            rb->pendingRotation_.reset();
        } else if (rb->angularVelocity != 0.f) {
            t->Rotate({0.f, 0.f, rb->angularVelocity * dt});
        }
    }
}

} // namespace engine
