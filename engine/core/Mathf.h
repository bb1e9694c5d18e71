#pragma once
// The engine's float maths helpers, with its rounding and comparison conventions.
#include <cmath>
#include <limits>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.f;
    static constexpr float Rad2Deg = 180.f / PI;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    // The smallest positive float (a denormal), as the engine defines it.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Abs(float v) { return std::fabs(v); }
    static int Abs(int v) { return v < 0 ? -v : v; }
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    static float Sqrt(float v) { return std::sqrt(v); }
    static float Pow(float v, float p) { return std::pow(v, p); }
    static float Sin(float v) { return std::sin(v); }
    static float Cos(float v) { return std::cos(v); }
    static float Floor(float v) { return std::floor(v); }
    static float Ceil(float v) { return std::ceil(v); }

    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }

    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.f; }
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }

    // Ties go to the even neighbour (2.5 -> 2, 3.5 -> 4), like the runtime's Math.Round.
    static float Round(float v) { return static_cast<float>(RoundHalfEven(v)); }
    static int RoundToInt(float v) { return SaturateToInt(RoundHalfEven(v)); }
    static int FloorToInt(float v) { return SaturateToInt(std::floor(static_cast<double>(v))); }
    static int CeilToInt(float v) { return SaturateToInt(std::ceil(static_cast<double>(v))); }

    // Equal within a millionth of the larger magnitude, or a few epsilons near zero.
    static bool Approximately(float a, float b) {
        return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.f);
    }

    // 1 for zero and positive values, -1 for negative ones.
    static float Sign(float v) { return v >= 0.f ? 1.f : -1.f; }

    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.f, length); }
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.f);
        return length - std::fabs(t - length);
    }
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.f * t * t * t + 3.f * t * t;
        return to * t + from * (1.f - t);
    }

    // a + b held at the int limits instead of wrapping (counters kept in the store).
    static int SaturatingAdd(int a, int b) {
        int sum = 0;
        if (!__builtin_add_overflow(a, b, &sum)) return sum;
        return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }

private:
    static double RoundHalfEven(double v) {
        double r = std::round(v); // half away from zero
        if (std::fabs(v - std::trunc(v)) == 0.5) r = 2.0 * std::round(v / 2.0);
        return r;
    }
    static int SaturateToInt(double v) {
        if (std::isnan(v)) return std::numeric_limits<int>::min();
        if (v >= 2147483647.0) return std::numeric_limits<int>::max();
        if (v <= -2147483648.0) return std::numeric_limits<int>::min();
        return static_cast<int>(v);
    }
};

} // namespace engine
