/*
 * Bobs a hazard and hands it back to its spawner when its time is up or it is touched.
 */
#include "game/MiniGames/Snake/Hazard.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include "game/MiniGames/Snake/HazardsSpawner.h"

#include <cmath>

namespace game {

void Hazard::Start() { timeOffset = engine::Random::Range(0.f, 5.f); }

void Hazard::Update() {
    engine::Vector3 p = transform()->position();
    // Scaled by frame time, the sine adds up to a swing of about 0.2 units from lowest to highest.
    p.y += std::sin(engine::Time::time() + timeOffset) * engine::Time::deltaTime() * 0.1f;
    transform()->SetPosition(p);
}

void Hazard::StartAliveTimer() {
    // A hazard touched early leaves its timer running; unstopped, it would cut the next showing
    // short.
    StopCoroutine(alive_);
    alive_ = StartCoroutine(AliveTimer(engine::Random::Range(minLife, maxLife)));
}

engine::Routine Hazard::AliveTimer(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    alive_ = {};
    RemoveHazard();
}

void Hazard::RemoveHazard() {
    if (auto* s = spawner.Get()) s->Park(this);
}

} // namespace game
