/*
 * Provides a small value type of two floats with arithmetic, length and interpolation. Arguments
 * are passed by value and results are new vectors; only the compound assignments change their
 * object. The length-based helpers and the tolerant equality all rest on sqrMagnitude.
 */
#pragma once
// A 2D vector of floats: positions on screen, in the world's plane, sizes.
#include <cmath>

namespace engine {

// Declared only: Vector3.h includes this header, so including it here would form a cycle.
struct Vector3;

struct Vector2 {
    float x = 0.f, y = 0.f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.f, 0.f}; }
    static constexpr Vector2 one() { return {1.f, 1.f}; }
    static constexpr Vector2 up() { return {0.f, 1.f}; }
    static constexpr Vector2 right() { return {1.f, 0.f}; }

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Vectors no longer than 1e-5 give zero instead of a division by almost nothing. (3, 4) has
    // length 5 and gives (0.6, 0.8).
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : zero();
    }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }
    // Limits t to 0..1, so the result stays between the ends: from 2 to 6, t = 0.25 gives 3 and t
    // = 1.5 gives 6.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Without the limit, t = 1.5 from 2 to 6 runs on to 8.
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // From (0, 0) towards (6, 8) with maxDelta 5, the length is 10 and the result (3, 4). A
    // negative maxDelta moves away from the target.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
        Vector2 d{target.x - current.x, target.y - current.y};
        float m = d.magnitude();
        // Returns the target itself within reach, so repeated calls arrive and do not overshoot.
        // The zero test prevents a division by zero when maxDelta is negative.
        if (m <= maxDelta || m == 0.f) return target;
        return {current.x + d.x / m * maxDelta, current.y + d.y / m * maxDelta};
    }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // The engine's equality: equal within a tiny distance.
    bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    // The bound applies to the squared distance, so equality means closer than about 1e-5. Such
    // equality does not chain, which makes it unfit for hashing; a NaN component makes a vector
    // unequal even to itself.
    bool operator!=(Vector2 o) const { return !(*this == o); }
};

constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }

} // namespace engine
