#pragma once
// Makes the snake minigame's hazards from a template once, then shows a parked one every few
// seconds at a random point in view; at most maxHazards are shown at once.
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Template.h"

#include <deque>
#include <vector>

namespace game {

class Hazard;

class HazardsSpawner : public engine::MonoBehaviour {
public:
    float padding = 0.4f;
    engine::Template hazardObj;
    int maxHazards = 5;
    float minDelay = 3.f;
    float maxDelay = 5.f;
    std::vector<engine::Handle<Hazard>> hazardsOn;
    std::deque<engine::Handle<Hazard>> hazardsOff;

    // Shows one parked hazard now; false when every hazard is shown.
    bool SpawnHazard();
    // Parks a shown hazard (depth 1) and queues it as off; does nothing for one not shown.
    void Park(Hazard* hazard);

protected:
    void Start() override;

private:
    engine::Routine SpawnLoop();
};

} // namespace game
