#pragma once
// A particle setting that is one constant or a random pick between two constants.
#include "engine/core/Random.h"

namespace engine {

struct MinMaxCurve {
    float constantMin = 0.f;
    float constantMax = 0.f;

    constexpr MinMaxCurve() = default;
    constexpr MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {} // NOLINT
    constexpr MinMaxCurve(float min, float max) : constantMin(min), constantMax(max) {}

    float constant() const { return constantMax; }
    // A fresh draw from the engine's random stream (no draw for a constant).
    float Draw() const { return constantMin == constantMax ? constantMax : Random::Range(constantMin, constantMax); }
};

} // namespace engine
