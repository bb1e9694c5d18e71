#pragma once
// The settings of a particle system, grouped as the engine's modules.
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/MinMaxCurve.h"
#include "engine/render/ParticleSystemEnums.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {

struct ParticleMainModule {
    float duration = 5.f; // seconds of one emission cycle
    bool loop = true;
    MinMaxCurve startDelay = 0.f;
    MinMaxCurve startLifetime = 5.f;
    MinMaxCurve startSpeed = 5.f;
    MinMaxCurve startSize = 1.f;
    MinMaxCurve startRotation = 0.f; // degrees
    Color startColor = Color::white();
    // Multiplies the world's gravity (9.81 units/s² downwards).
    float gravityModifier = 0.f;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    float simulationSpeed = 1.f;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
    bool playOnAwake = true;
};

struct ParticleBurst {
    float time = 0.f; // seconds into the cycle
    int count = 1;
    int cycleCount = 1; // how many times it fires in a cycle
    float repeatInterval = 0.01f;
    float probability = 1.f;
};

struct ParticleEmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime = 10.f; // particles a second
    std::vector<ParticleBurst> bursts;
    void SetBursts(std::vector<ParticleBurst> b) { bursts = std::move(b); }
    int burstCount() const { return static_cast<int>(bursts.size()); }
};

struct ParticleShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1.f;
    float angle = 25.f;             // degrees, cone only
    Vector3 scale = Vector3::one(); // box size
};

// Particles entering, leaving, inside or outside the listed colliders. Callback actions call
// OnParticleTrigger() on the system's MonoBehaviours, which read the particles with
// GetTriggerParticles and may write them back (a remainingLifetime of 0 kills).
struct ParticleTriggerModule {
    bool enabled = false;
    ParticleSystemOverlapAction enter = ParticleSystemOverlapAction::Callback;
    ParticleSystemOverlapAction exit = ParticleSystemOverlapAction::Ignore;
    ParticleSystemOverlapAction inside = ParticleSystemOverlapAction::Ignore;
    ParticleSystemOverlapAction outside = ParticleSystemOverlapAction::Ignore;
    // A particle counts as a circle of startSize / 2 times this.
    float radiusScale = 0.f;

    void AddCollider(Collider2D* c) { colliders_.emplace_back(c); }
    // Out-of-range indices are ignored (set) or read null (get).
    void SetCollider(int index, Collider2D* c) {
        if (index >= 0 && index < colliderCount()) colliders_[static_cast<std::size_t>(index)] = c;
    }
    Collider2D* GetCollider(int index) const {
        return index >= 0 && index < colliderCount() ? colliders_[static_cast<std::size_t>(index)].Get() : nullptr;
    }
    void RemoveCollider(Collider2D* c) {
        std::erase_if(colliders_, [c](const Handle<Collider2D>& h) { return h.Get() == c; });
    }
    int colliderCount() const { return static_cast<int>(colliders_.size()); }

private:
    std::vector<Handle<Collider2D>> colliders_;
};

} // namespace engine
