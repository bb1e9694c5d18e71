// The cost of a frame of many animated objects, each like a pet on screen: a looping state that
// moves, scales and turns the object and fades a child found by path, transitions on a bool and
// a trigger, and a state behaviour on another state.
#include "engine/anim/Animator.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Loop.h"
#include "engine/core/ProcessReset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Blink : engine::StateMachineBehaviour {};

std::shared_ptr<engine::AnimatorController> PetController() {
    using engine::AnimationCurve;
    auto c = std::make_shared<engine::AnimatorController>("Pet");
    c->AddBool("Hungry");
    c->AddBool("Sleepy");
    c->AddTrigger("Tap");
    c->AddFloat("Pace", 1.f);
    c->AddState("Idle", 2.f, true)
        .SetSpeedParameter("Pace")
        .AnimateLocalPosition("", AnimationCurve({{0, 0}, {1, 4}, {2, 0}}), AnimationCurve({{0, 0}, {1, -2}, {2, 0}}))
        .AnimateLocalScale("", AnimationCurve({{0, 1}, {1, 1.1f}, {2, 1}}), AnimationCurve({{0, 1}, {1, 0.9f}, {2, 1}}))
        .AnimateRotation("", AnimationCurve({{0, -5}, {1, 5}, {2, -5}}))
        .AnimateAlpha("Body/Shadow", "SpriteRenderer", AnimationCurve({{0, 0.5f}, {1, 0.8f}, {2, 0.5f}}));
    c->AddState("Hungry", 1.f, true).AddBehaviour<Blink>();
    c->AddState("Sleep", 1.f, true);
    c->AddState("Happy", 0.5f);
    c->AddAnyStateTransition("Happy").When("Tap").ToSelf(false);
    c->AddTransition("Idle", "Hungry").When("Hungry");
    c->AddTransition("Idle", "Sleep").When("Sleepy");
    c->AddTransition("Hungry", "Idle").WhenNot("Hungry");
    c->AddTransition("Sleep", "Idle").WhenNot("Sleepy");
    c->AddTransition("Happy", "Idle").ExitTime(1.f);
    return c;
}

void AnimatedObjectsFrame(benchmark::State& state) {
    engine::ResetProcess();
    engine::SceneManager::CreateScene("Bench");
    auto controller = PetController();
    for (int i = 0; i < state.range(0); ++i) {
        auto* pet = engine::GameObject::Create("Pet");
        auto* body = engine::GameObject::Create("Body", pet->transform());
        engine::GameObject::Create("Shadow", body->transform())->AddComponent<engine::SpriteRenderer>();
        pet->AddComponent<engine::Animator>(controller);
    }
    engine::Loop::Step();
    for (auto _ : state) engine::Loop::Step();
    engine::ResetProcess();
}
BENCHMARK(AnimatedObjectsFrame)->Arg(200);

} // namespace
