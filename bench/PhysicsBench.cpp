// The cost of a fixed step's trigger pass and of point queries, for the collider counts a scene
// has (tens) and well beyond: a crowd at rest, and one where some or all of the bodies move.
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

std::vector<engine::Rigidbody2D*> Populate(int count) {
    std::vector<engine::Rigidbody2D*> bodies;
    engine::ResetProcess();
    engine::SceneManager::CreateScene("Bench");
    engine::Random::InitState(7);
    for (int i = 0; i < count; ++i) {
        auto* go = engine::GameObject::Create("Body");
        go->transform()->SetPosition({engine::Random::Range(-10.f, 10.f), engine::Random::Range(-10.f, 10.f), 0.f});
        if (i % 2 == 0) {
            auto* body = go->AddComponent<engine::Rigidbody2D>();
            body->bodyType = engine::RigidbodyType2D::Kinematic;
            bodies.push_back(body);
            go->AddComponent<engine::CircleCollider2D>(0.5f)->isTrigger = true;
        } else {
            go->AddComponent<engine::BoxCollider2D>(engine::Vector2{1.f, 1.f});
        }
    }
    return bodies;
}

void TriggerStep(benchmark::State& state) {
    Populate(static_cast<int>(state.range(0)));
    for (auto _ : state) engine::Physics2D::Simulate();
    engine::ResetProcess();
}
BENCHMARK(TriggerStep)->Arg(20)->Arg(100)->Arg(400);

// Bodies swaying back and forth a little every step, as a minigame's do: the second argument is
// the share of the bodies that move, in percent.
void TriggerStepMoving(benchmark::State& state) {
    auto bodies = Populate(static_cast<int>(state.range(0)));
    const auto percent = static_cast<std::size_t>(state.range(1));
    std::vector<engine::Rigidbody2D*> moving;
    std::vector<engine::Vector2> home;
    for (std::size_t i = 0; i < bodies.size(); ++i)
        if (i * percent / 100 != (i + 1) * percent / 100) {
            moving.push_back(bodies[i]);
            home.push_back(bodies[i]->position());
        }
    float sway = 0.1f;
    for (auto _ : state) {
        sway = -sway;
        for (std::size_t i = 0; i < moving.size(); ++i) moving[i]->MovePosition(home[i] + engine::Vector2{sway, sway});
        engine::Physics2D::Simulate();
    }
    engine::ResetProcess();
}
BENCHMARK(TriggerStepMoving)->Args({400, 25})->Args({400, 100});

void OverlapPoint(benchmark::State& state) {
    Populate(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(engine::Physics2D::OverlapPoint({0.f, 0.f}));
    engine::ResetProcess();
}
BENCHMARK(OverlapPoint)->Arg(20)->Arg(400);

} // namespace
