#pragma once
// One live particle. Positions and velocities are in the system's simulation space (its
// transform's local space, or world space).
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

#include <cstdint>

namespace engine {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float startLifetime = 1.f;
    float remainingLifetime = 1.f; // the particle dies when this reaches 0
    float startSize = 1.f;
    Color startColor = Color::white();
    float rotation = 0.f; // degrees
    std::uint32_t randomSeed = 0;

    float age() const { return startLifetime - remainingLifetime; }
};

} // namespace engine
