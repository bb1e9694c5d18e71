// The cost of a fixed step's trigger pass (every pair tested) and of point queries, for the
// collider counts a scene has (tens) and well beyond.
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>

namespace {

void Populate(int count) {
    engine::ResetProcess();
    engine::SceneManager::CreateScene("Bench");
    engine::Random::InitState(7);
    for (int i = 0; i < count; ++i) {
        auto* go = engine::GameObject::Create("Body");
        go->transform()->SetPosition({engine::Random::Range(-10.f, 10.f), engine::Random::Range(-10.f, 10.f), 0.f});
        if (i % 2 == 0) {
            go->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
            go->AddComponent<engine::CircleCollider2D>(0.5f)->isTrigger = true;
        } else {
            go->AddComponent<engine::BoxCollider2D>(engine::Vector2{1.f, 1.f});
        }
    }
}

void TriggerStep(benchmark::State& state) {
    Populate(static_cast<int>(state.range(0)));
    for (auto _ : state) engine::Physics2D::Simulate();
    engine::ResetProcess();
}
BENCHMARK(TriggerStep)->Arg(20)->Arg(100)->Arg(400);

void OverlapPoint(benchmark::State& state) {
    Populate(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(engine::Physics2D::OverlapPoint({0.f, 0.f}));
    engine::ResetProcess();
}
BENCHMARK(OverlapPoint)->Arg(20)->Arg(400);

} // namespace
