#pragma once
// The game's one source of random draws. Seedable so tests and --seed runs repeat exactly; a
// process reset reseeds it with DefaultSeed.
#include "engine/core/Vector2.h"

#include <cstdint>

namespace engine {

class Random {
public:
    static constexpr int DefaultSeed = 12345;

    static void InitState(int seed);
    // In [0, 1], both ends included.
    static float value();
    // Between a and b, both ends included; a may be above b.
    static float Range(float a, float b);
    // In [a, b); a when b <= a.
    static int Range(int a, int b);
    // A point inside the circle of radius 1 (uniform over its area).
    static Vector2 insideUnitCircle();
    // A raw 32-bit draw, for helpers that need their own distribution.
    static std::uint32_t NextUInt32();
};

} // namespace engine
