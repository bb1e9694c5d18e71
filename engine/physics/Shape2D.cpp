/*
 * Does the geometry of a rectangle grown by a radius: distance, overlap, ray hits and bounds.
 * Point and ray tests turn their input into the shape's own axes, where the core is an upright box
 * around the origin, and a ray's normal is turned back at the end. Overlaps stays in world space,
 * trying separating axes first and measuring from corners only when the cores are apart.
 */
#include "engine/physics/Shape2D.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Entry distance of a ray into an axis-aligned box around the origin; the entry axis is 0 for x,
// 1 for y. False when it misses or the box is behind.
bool SlabHit(Vector2 o, Vector2 d, Vector2 half, float& t, int& axis, float& sign) {
    // tmin is the latest entry and tmax the earliest exit over both axes, so the ray is in the box
    // only while tmin <= tmax. From (-5, 0) along (1, 0) with half (1, 1), x gives 4 and 6, so t
    // is 4 and sign -1.
    float tmin = -std::numeric_limits<float>::infinity(), tmax = std::numeric_limits<float>::infinity();
    const float os[2] = {o.x, o.y}, ds[2] = {d.x, d.y}, hs[2] = {half.x, half.y};
    for (int i = 0; i < 2; ++i) {
        // Nearly parallel to this pair of sides: dividing would blow up, and the ray stays between
        // them or outside for good.
        if (std::fabs(ds[i]) < 1e-9f) {
            if (os[i] < -hs[i] || os[i] > hs[i]) return false;
            continue;
        }
        float t1 = (-hs[i] - os[i]) / ds[i], t2 = (hs[i] - os[i]) / ds[i];
        float s = -1.f;
        // Travelling towards the negative side, the ray enters by the positive face, so the
        // normal's sign flips.
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1.f;
        }
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = s;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (tmax < 0.f) return false;
    t = std::max(tmin, 0.f);
    return true;
}

// Takes the smaller root of the quadratic for a unit d, clamped to 0 when o is inside. From (-5,
// 0) along (1, 0) to a unit circle at the origin, b is -5, cc 24 and disc 1, so t is 4.
bool CircleHit(Vector2 o, Vector2 d, Vector2 c, float r, float& t) {
    Vector2 m = o - c;
    float b = Vector2::Dot(m, d), cc = m.sqrMagnitude() - r * r;
    // Outside the circle and heading away from it.
    if (cc > 0.f && b > 0.f) return false;
    float disc = b * b - cc;
    if (disc < 0.f) return false;
    t = std::max(-b - std::sqrt(disc), 0.f);
    return true;
}

} // namespace

Shape2D Shape2D::Box(Vector2 center, Vector2 size, float degrees, float edgeRadius) {
    Shape2D s;
    s.center = center;
    // Most colliders are upright: no need to ask for the cosine of nothing.
    float c = 1.f, sn = 0.f;
    // Minus zero takes the full path too, as its sine keeps the sign.
    if (degrees != 0.f || std::signbit(degrees)) {
        const float r = degrees * Mathf::Deg2Rad;
        c = std::cos(r);
        sn = std::sin(r);
    }
    s.axisX = {c, sn};
    s.axisY = {-sn, c};
    s.half = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    s.radius = std::max(edgeRadius, 0.f);
    return s;
}

Shape2D Shape2D::Circle(Vector2 center, float radius) {
    Shape2D s;
    s.center = center;
    s.radius = std::max(radius, 0.f);
    return s;
}

Vector2 Shape2D::ToLocal(Vector2 p) const {
    Vector2 d = p - center;
    return {Vector2::Dot(d, axisX), Vector2::Dot(d, axisY)};
}

float Shape2D::CoreDistance(Vector2 p) const {
    Vector2 l = ToLocal(p);
    float dx = std::max(std::fabs(l.x) - half.x, 0.f), dy = std::max(std::fabs(l.y) - half.y, 0.f);
    return std::sqrt(dx * dx + dy * dy);
}

// Outside the core, the positive parts give the distance to its edge or corner; inside, the larger
// of the two negatives is the nearest edge. With half (2, 1) and radius 0.5, local (5, 5) gives 5
// - 0.5 = 4.5 and the centre gives -1 - 0.5 = -1.5.
float Shape2D::SignedDistance(Vector2 p) const {
    Vector2 l = ToLocal(p);
    float dx = std::fabs(l.x) - half.x, dy = std::fabs(l.y) - half.y;
    float outside = std::sqrt(std::max(dx, 0.f) * std::max(dx, 0.f) + std::max(dy, 0.f) * std::max(dy, 0.f));
    float inside = std::min(std::max(dx, dy), 0.f);
    return outside + inside - radius;
}

void Shape2D::Corners(Vector2 out[4]) const {
    Vector2 ex = axisX * half.x, ey = axisY * half.y;
    out[0] = center - ex - ey;
    out[1] = center + ex - ey;
    out[2] = center + ex + ey;
    out[3] = center - ex + ey;
}

bool Shape2D::Overlaps(const Shape2D& o) const {
    // Separating axes between the two core rectangles; if none separates, the cores touch.
    const Vector2 axes[4] = {axisX, axisY, o.axisX, o.axisY};
    bool separated = false;
    for (const Vector2& a : axes) {
        float ca = Vector2::Dot(center, a), cb = Vector2::Dot(o.center, a);
        float ea = half.x * std::fabs(Vector2::Dot(axisX, a)) + half.y * std::fabs(Vector2::Dot(axisY, a));
        float eb = o.half.x * std::fabs(Vector2::Dot(o.axisX, a)) + o.half.y * std::fabs(Vector2::Dot(o.axisY, a));
        // A gap wider than both radii on one axis already proves the shapes apart. A smaller gap
        // settles nothing: upright boxes with half (1, 1) and radius 0.5, centred at (0, 0) and
        // (2.9, 2.9), pass on each axis with 0.9 <= 1, yet their corners are 1.27 apart.
        if (std::fabs(ca - cb) > ea + eb + radius + o.radius) return false;
        if (std::fabs(ca - cb) > ea + eb) separated = true;
    }
    if (!separated) return true;
    // Disjoint convex cores: their distance is reached at a corner of one of them.
    // A circle's core is a point: its four corners are one.
    Vector2 ca[4], cb[4];
    Corners(ca);
    o.Corners(cb);
    const int na = half.x == 0.f && half.y == 0.f ? 1 : 4, nb = o.half.x == 0.f && o.half.y == 0.f ? 1 : 4;
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < na; ++i) best = std::min(best, o.CoreDistance(ca[i]));
    for (int i = 0; i < nb; ++i) best = std::min(best, CoreDistance(cb[i]));
    // The small slack lets shapes that just touch count despite rounding, as in Contains.
    return best <= radius + o.radius + 1e-6f;
}

bool Shape2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance, Vector2& normal) const {
    if (Contains(origin)) {
        distance = 0.f;
        normal = -direction;
        return true;
    }
    Vector2 o = ToLocal(origin);
    // Only turned, not moved, so it keeps its unit length and t stays a world distance.
    Vector2 d{Vector2::Dot(direction, axisX), Vector2::Dot(direction, axisY)};
    float best = std::numeric_limits<float>::infinity();
    Vector2 bestNormal;
    auto slab = [&](Vector2 h) {
        float t;
        int axis = 0;
        float sign = -1.f;
        if (SlabHit(o, d, h, t, axis, sign) && t < best) {
            best = t;
            bestNormal = axis == 0 ? Vector2{sign, 0.f} : Vector2{0.f, sign};
        }
    };
    if (radius <= 0.f) {
        slab(half);
    } else {
        // The rounded outline is covered by two boxes, each stretched along one axis, and a circle
        // at each corner. The origin is outside them all here, so the nearest entry lies on the
        // outline.
        slab({half.x + radius, half.y});
        slab({half.x, half.y + radius});
        for (float sx : {-1.f, 1.f}) {
            for (float sy : {-1.f, 1.f}) {
                Vector2 c{sx * half.x, sy * half.y};
                float t;
                if (CircleHit(o, d, c, radius, t) && t < best) {
                    best = t;
                    bestNormal = (o + d * t - c).normalized();
                }
            }
        }
    }
    if (best > maxDistance) return false;
    distance = best;
    normal = ToWorldDirection(bestNormal);
    return true;
}

// Projects the half extents on the world axes: half (2, 1) turned by 90 degrees gives ex 1 and ey
// 2, plus the radius.
Bounds Shape2D::aabb(float z) const {
    float ex = half.x * std::fabs(axisX.x) + half.y * std::fabs(axisY.x) + radius;
    float ey = half.x * std::fabs(axisX.y) + half.y * std::fabs(axisY.y) + radius;
    return Bounds(Vector3(center.x, center.y, z), Vector3(ex * 2.f, ey * 2.f, 0.f));
}

} // namespace engine
