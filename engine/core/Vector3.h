/*
 * Provides the three-float counterpart of Vector2, with the same arithmetic, length and
 * interpolation rules. The two types convert into each other implicitly, so flat and spatial code
 * can mix: going up sets z to 0, going down drops it. Interpolation and movement are built from
 * the operators and the unclamped form, and only the compound assignments change their object.
 */
#pragma once
// A 3D vector of floats: world positions (z is depth), scales, euler angles.
#include "engine/core/Vector2.h"

#include <cmath>

namespace engine {

struct Vector3 {
    float x = 0.f, y = 0.f, z = 0.f;

    constexpr Vector3() = default;
    // With z left out, a pair such as {1, 2} builds a vector at depth 0.
    constexpr Vector3(float x_, float y_, float z_ = 0.f) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.f) {} // NOLINT: the engine converts implicitly
    // Depth is lost without notice: (1, 2, 5) passed through a Vector2 comes back as (1, 2, 0).
    constexpr operator Vector2() const { return {x, y}; }    // NOLINT

    static constexpr Vector3 zero() { return {0.f, 0.f, 0.f}; }
    static constexpr Vector3 one() { return {1.f, 1.f, 1.f}; }
    static constexpr Vector3 up() { return {0.f, 1.f, 0.f}; }
    static constexpr Vector3 right() { return {1.f, 0.f, 0.f}; }
    static constexpr Vector3 forward() { return {0.f, 0.f, 1.f}; }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Uses the same 1e-5 cut-off as Vector2, so a zero vector stays zero and no NaN arises from 0
    // / 0.
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : zero();
    }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    // Limits t to 0..1, then shares the unclamped formula.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
        return LerpUnclamped(a, b, t);
    }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Divides by the length first to get a unit direction, then scales it: from the origin towards
    // (0, 0, 10) with maxDelta 4 gives (0, 0, 4).
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.magnitude();
        // Lands exactly on the target when it is within reach; the zero test guards the division
        // below when maxDelta is negative.
        if (m <= maxDelta || m == 0.f) return target;
        return current + d / m * maxDelta;
    }
    // Multiplies component by component, unlike Dot, which sums the products.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // Depth counts here: points that differ only in z are unequal, though they would match once
    // converted to Vector2. As there, the tolerance is about 1e-5 in distance.
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    bool operator!=(Vector3 o) const { return !(*this == o); }
};

// Lets the number stand on the left, which a member operator cannot do.
constexpr Vector3 operator*(float s, Vector3 v) { return {v.x * s, v.y * s, v.z * s}; }

} // namespace engine
