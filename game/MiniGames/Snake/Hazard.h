#pragma once
// A hazard of the snake minigame: shown for a while by its spawner, bobbing; touching it makes
// the swimmer spin.
#include "engine/core/Coroutine.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class HazardsSpawner;

class Hazard : public engine::MonoBehaviour {
public:
    engine::Handle<HazardsSpawner> spawner;
    float minLife = 10.f;
    float maxLife = 15.f;
    float timeOffset = 0.f;

    // Starts the alive timer (uniform [minLife, maxLife] s, then RemoveHazard).
    void StartAliveTimer();
    // Only while listed as shown: parks it and queues it as off.
    void RemoveHazard();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine AliveTimer(float seconds);

    engine::Coroutine alive_;
};

} // namespace game
