// The tank's small effects: the bursts the emitter fires at a point (hearts, taps, egg taps,
// sparks, poofs) and the bubbles that rise over a hungry pet, one set per grown age.
#include "engine/render/ParticleSystem.h"

#include "game/Particles/ParticleEmitterController.h"

#include "content/scenes/MainSceneLayout.h"
#include "content/scenes/MainSceneParts.h"

namespace content::mainscene {

namespace L = layout;
using engine::Color;

namespace {

struct Burst {
    const char* name;
    Color color;
    int count;
    float speed;
    float size;
};

// In eParticleType order.
const Burst kBursts[] = {
    {"HeartBurst", L::kLoveColor, 8, 1.6f, 0.22f},
    {"TapBurst", Color{1.f, 1.f, 1.f, 0.9f}, 6, 2.2f, 0.14f},
    {"EggTapBurst", Color{1.f, 0.92f, 0.6f, 1.f}, 10, 2.6f, 0.18f},
    {"SparkBurst", Color{1.f, 0.85f, 0.3f, 1.f}, 12, 3.2f, 0.12f},
    {"PoofBurst", Color{0.9f, 0.95f, 1.f, 0.8f}, 14, 1.2f, 0.3f},
};

engine::ParticleSystem* AddBurst(GameObject* go, const Burst& b) {
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.loop = false;
    ps->main.duration = L::kBurstSeconds;
    ps->main.startLifetime = L::kBurstSeconds;
    ps->main.startSpeed = b.speed;
    ps->main.startSize = b.size;
    ps->main.startColor = b.color;
    ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    ps->shape.shapeType = engine::ParticleSystemShapeType::Circle;
    ps->shape.radius = 0.2f;
    ps->emission.SetBursts({engine::ParticleBurst{0.f, b.count}});
    return ps;
}

} // namespace

void BuildEffects(MainParts& parts) {
    if (auto* emitter = parts.emitter.Get()) {
        emitter->Systems.clear();
        for (const Burst& b : kBursts) {
            GameObject* go = GameObject::Create(b.name, emitter->transform());
            emitter->Systems.emplace_back(AddBurst(go, b));
        }
    }

    // Bubbles rise over the pet's head while it is hungry; each grown age has its own height.
    auto* hunger = parts.hungerTimer.Get();
    if (!hunger || !parts.petBody) return;
    for (std::size_t i = 0; i < hunger->hungerParticles.size(); ++i) {
        GameObject* go = GameObject::Create("HungerBubbles" + std::to_string(i + 1), parts.petBody->transform());
        go->transform()->SetLocalPosition(L::kHungerBubbles[i]);
        auto* ps = go->AddComponent<engine::ParticleSystem>();
        ps->main.startLifetime = 1.4f;
        ps->main.startSpeed = 0.8f;
        ps->main.startSize = 0.16f;
        ps->main.startColor = Color{L::kFoodColor.r, L::kFoodColor.g, L::kFoodColor.b, 0.85f};
        ps->main.gravityModifier = -0.02f;
        ps->shape.shapeType = engine::ParticleSystemShapeType::Cone;
        ps->shape.angle = 20.f;
        ps->shape.radius = 0.3f;
        ps->emission.rateOverTime = 3.f;
        go->SetActive(false);
        hunger->hungerParticles[i] = go;
    }
}

} // namespace content::mainscene
