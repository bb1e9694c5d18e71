/*
 * Keeps a fixed pool of hazards that move between two lists. Start fills hazardsOff, and SpawnLoop
 * then calls SpawnHazard after each random delay, which moves one to hazardsOn and starts its
 * alive timer. The hazard comes back through Park, called by its own RemoveHazard.
 */
#include "game/MiniGames/Snake/HazardsSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include "game/MiniGames/Snake/Hazard.h"
#include "game/MiniGames/Snake/SnakeView.h"

#include <algorithm>

namespace game {

void HazardsSpawner::Start() {
    for (int i = 0; i < maxHazards; ++i) {
        engine::GameObject* go = engine::Instantiate(hazardObj, transform());
        Hazard* hazard = go ? go->GetComponent<Hazard>() : nullptr;
        if (!hazard) {
            engine::Log::Error("HazardsSpawner: the hazard template makes no Hazard");
            break;
        }
        hazard->spawner = this;
        go->transform()->SetPosition(snake::ParkingSpot(0.f));
        hazardsOff.emplace_back(hazard);
    }
    StartCoroutine(SpawnLoop());
}

engine::Routine HazardsSpawner::SpawnLoop() {
    for (;;) {
        co_await engine::WaitForSeconds(engine::Random::Range(minDelay, maxDelay));
        SpawnHazard();
    }
}

bool HazardsSpawner::SpawnHazard() {
    // The hazard parked longest goes first. Handles that no longer resolve are dropped from the
    // queue for good, and the search goes on to the next.
    while (!hazardsOff.empty()) {
        engine::Handle<Hazard> next = hazardsOff.front();
        hazardsOff.pop_front();
        Hazard* hazard = next.Get();
        if (!hazard) continue;
        hazard->transform()->SetPosition(snake::RandomPointInView(padding));
        hazard->StartAliveTimer();
        hazardsOn.push_back(next);
        return true;
    }
    return false;
}

void HazardsSpawner::Park(Hazard* hazard) {
    auto on = std::find_if(hazardsOn.begin(), hazardsOn.end(), [hazard](const auto& h) { return h.Get() == hazard; });
    // The swimmer and the alive timer can both remove the same hazard; the second call stops here,
    // so it is not queued twice.
    if (on == hazardsOn.end()) return;
    hazard->transform()->SetPosition(snake::ParkingSpot(1.f));
    hazardsOn.erase(on);
    hazardsOff.emplace_back(hazard);
}

} // namespace game
