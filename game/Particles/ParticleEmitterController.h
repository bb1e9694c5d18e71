#pragma once
// Fires one of the main scene's burst effects at a point.
#include "engine/core/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/MonoBehaviour.h"

#include <vector>

namespace game {

class ParticleEmitterController : public engine::MonoBehaviour {
public:
    enum class eParticleType { Heart = 0, Tap = 1, EggTap = 2, Spark = 3, Poof = 4 };

    // Set when the component is created.
    static inline engine::Handle<ParticleEmitterController> instance;

    // Indexed by eParticleType.
    std::vector<engine::Handle<engine::ParticleSystem>> Systems;

    // Moves the kind's system to the point, emits at the rate, plays it with its children.
    void EmmitAtPosition(eParticleType kind, engine::Vector3 point, int rate, bool flag);

protected:
    void Awake() override { instance = this; }
};

} // namespace game
