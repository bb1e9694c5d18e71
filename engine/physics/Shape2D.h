#pragma once
// The one shape every 2D collider becomes in world space: a rectangle (centre, unit axes, half
// extents) grown by a radius. A box has radius 0 (or its edge radius), a circle has no extent,
// a capsule is a line segment with a radius. Overlaps, distances and ray hits are computed on it.
#include "engine/core/Bounds.h"
#include "engine/core/Vector2.h"

namespace engine {

struct Shape2D {
    Vector2 center;
    Vector2 axisX{1.f, 0.f};
    Vector2 axisY{0.f, 1.f};
    Vector2 half;       // half extents of the core rectangle along the axes (>= 0)
    float radius = 0.f; // the rounding around it

    static Shape2D Box(Vector2 center, Vector2 size, float degrees, float edgeRadius = 0.f);
    static Shape2D Circle(Vector2 center, float radius);

    // Distance from p to the shape's outline: <= 0 inside.
    float SignedDistance(Vector2 p) const;
    bool Contains(Vector2 p) const { return SignedDistance(p) <= 1e-6f; }
    bool Overlaps(const Shape2D& other) const;
    // Nearest hit of a ray (unit direction) within maxDistance; a ray that starts inside hits
    // at distance 0.
    bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance, Vector2& normal) const;
    Bounds aabb(float z = 0.f) const;

private:
    Vector2 ToLocal(Vector2 p) const;
    Vector2 ToWorldDirection(Vector2 local) const { return axisX * local.x + axisY * local.y; }
    // Distance from p to the core rectangle (0 inside it).
    float CoreDistance(Vector2 p) const;
    void Corners(Vector2 out[4]) const;
};

} // namespace engine
