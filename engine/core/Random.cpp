#include "engine/core/Random.h"

#include "engine/core/ProcessReset.h"

#include <random>

namespace engine {

namespace {
std::mt19937& Generator() {
    static std::mt19937 gen(static_cast<std::uint32_t>(Random::DefaultSeed));
    return gen;
}

const ProcessResetRegistration kReset{"Random", [] { Random::InitState(Random::DefaultSeed); }};
} // namespace

void Random::InitState(int seed) { Generator().seed(static_cast<std::uint32_t>(seed)); }

std::uint32_t Random::NextUInt32() { return static_cast<std::uint32_t>(Generator()()); }

float Random::value() {
    // Divide by the largest draw so both 0 and 1 are reachable.
    return static_cast<float>(static_cast<double>(NextUInt32()) / 4294967295.0);
}

float Random::Range(float a, float b) {
    float lo = a < b ? a : b, hi = a < b ? b : a;
    float v = a + (b - a) * value();
    return v < lo ? lo : (v > hi ? hi : v); // float rounding must not step outside the ends
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Multiply-shift maps a 32-bit draw onto [0, span) without the bias of a large modulo.
    std::uint64_t offset = (static_cast<std::uint64_t>(NextUInt32()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(offset));
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 p{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (p.sqrMagnitude() <= 1.f) return p;
    }
}

} // namespace engine
