#pragma once
// Queries over the 2D colliders, and trigger contacts. There is no physics engine: shapes are
// tested directly, queries over every collider, contacts over the pairs a sweep of their boxes
// finds, and only the pairs where a side changed since the last step (a moving crowd of a few
// hundred stays cheap).
//
// Query results that can hold several colliders come topmost first: higher sortingOrder of a
// SpriteRenderer on the collider's object (none counts as 0), then smaller z (nearer the
// camera), then the later created. Raycast results come nearest first.
//
// Trigger contacts are found after each fixed step, between pairs of participating colliders
// where one is a trigger and at least one side has a Rigidbody2D (on itself or a parent), and
// never between two colliders of the same body. OnTriggerEnter2D / Stay2D / Exit2D go to every
// MonoBehaviour of both objects (and of the body's object when that is a parent). A collider
// that is disabled, or whose object is deactivated, ends its contacts with an exit at the next
// fixed step (not to its own object when that went inactive); a destroyed collider ends them
// at once, with an exit to the other side only.
#include "engine/core/Mathf.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector2.h"
#include "engine/physics/RaycastHit2D.h"

#include <vector>

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    // Whether queries see trigger colliders.
    static inline bool queriesHitTriggers = true;

    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                  int layerMask = DefaultRaycastLayers);

    // The nearest hit along the ray; a collider containing the origin hits at distance 0.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                                int layerMask = DefaultRaycastLayers);
    // Picking with a 3D ray (from Camera::ScreenPointToRay): each collider is met in the plane
    // of its transform's z. Nearest along the ray first, ties topmost first.
    static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = Mathf::Infinity,
                                           int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance = Mathf::Infinity,
                                                           int layerMask = DefaultRaycastLayers);

    // One fixed step of the world: bodies move, then trigger contacts are updated and sent.
    // The loop runs it after each fixed step.
    static void Simulate();

    static bool IsTouching(const Collider2D* a, const Collider2D* b);
    // Every live collider, in creation order (participating or not).
    static const std::vector<Collider2D*>& colliders();

private:
    friend class Collider2D;
    static void Register(Collider2D* c);
    static void Unregister(Collider2D* c);
    static void ColliderDisabled(Collider2D* c);
    static constexpr int kEnter = 0, kStay = 1, kExit = 2;
    static void SendTrigger(int kind, Collider2D* self, Collider2D* other);
};

} // namespace engine
