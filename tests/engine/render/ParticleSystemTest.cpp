/*
 * Runs ParticleSystem frame by frame in a headless scene and checks emission, lifetime, time
 * scale, simulation space, child systems and trigger callbacks. A test builds a system with
 * MakeSystem, sets its modules, starts it with Play or Emit, and advances time with Step or
 * StepSeconds before counting or reading particles. The expected counts follow from the simulated
 * time, so changing the number of steps changes them. For triggers, Eater sits on the same object
 * as the system, takes the particles that entered and may hand them back with no life left.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/MonoBehaviour.h"

#include "support/HeadlessFixture.h"

using namespace engine;

namespace {

ParticleSystem* MakeSystem(const char* name = "fx", Transform* parent = nullptr) {
    auto* go = GameObject::Create(name, parent);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    // With the steady rate at 0, a test gets particles just from the bursts, rate or Emit calls it
    // adds itself.
    ps->emission.rateOverTime = 0.f;
    return ps;
}

// Eats the particles that reach the bowl.
struct Eater : MonoBehaviour {
    int calls = 0, eaten = 0;
    bool kill = true;
    void OnParticleTrigger() override {
        ++calls;
        auto* ps = GetComponent<ParticleSystem>();
        std::vector<Particle> entered;
        // Fills `entered` with copies and returns how many there are.
        eaten += ps->GetTriggerParticles(ParticleSystemTriggerEventType::Enter, entered);
        if (!kill) return;
        for (auto& p : entered) p.remainingLifetime = 0.f;
        // The lifetimes were changed in the copies, so the particles die only once these are
        // written back to the system.
        ps->SetTriggerParticles(ParticleSystemTriggerEventType::Enter, entered);
    }
};

} // namespace

class ParticleSystemTest : public test::HeadlessTest {};

TEST_F(ParticleSystemTest, BurstsFireAtTheirTimesAndParticlesDieAfterTheirLifetime) {
    auto* ps = MakeSystem();
    ps->main.duration = 1.f;
    ps->main.loop = false;
    ps->main.startLifetime = 0.5f;
    ps->emission.SetBursts({{0.f, 5}, {0.6f, 3}});
    ps->Play();
    Step();
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_TRUE(ps->isPlaying());
    StepSeconds(0.5); // t = 0.517: the first five are gone, the second burst not yet out
    EXPECT_EQ(ps->particleCount(), 0);
    // t is now about 0.617, just past the second burst at 0.6.
    StepSeconds(0.1);
    EXPECT_EQ(ps->particleCount(), 3);
    // t is about 1.217: the cycle ended at 1.0 and the second burst's particles, born near 0.6,
    // ran out near 1.1.
    StepSeconds(0.6); // the cycle is over and the last particle died
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
}

TEST_F(ParticleSystemTest, TimeScaleZeroFreezesAndLoopingRepeatsBursts) {
    auto* ps = MakeSystem();
    ps->main.duration = 0.5f;
    ps->main.startLifetime = 10.f;
    ps->emission.SetBursts({{0.f, 2}});
    ps->Play();
    Step();
    EXPECT_EQ(ps->particleCount(), 2);
    std::vector<Particle> before;
    ps->GetParticles(before);
    Time::SetTimeScale(0.f);
    // 120 frames pass with no simulated time, so lifetime and position must be exactly equal, not
    // merely close.
    Step(120);
    std::vector<Particle> after;
    ps->GetParticles(after);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].remainingLifetime, before[0].remainingLifetime);
    EXPECT_EQ(after[0].position, before[0].position);
    Time::SetTimeScale(1.f);
    StepSeconds(1.0); // two more cycles
    // The bursts at 0, 0.5 and 1.0 give 3 * 2 = 6 particles, and a lifetime of 10 keeps the
    // earliest ones alive.
    EXPECT_EQ(ps->particleCount(), 6);
}

TEST_F(ParticleSystemTest, RateOverTimeAndMaxParticles) {
    auto* ps = MakeSystem();
    ps->emission.rateOverTime = 30.f;
    ps->main.startLifetime = 100.f;
    ps->Play();
    StepSeconds(1.0);
    // The tolerance of 1 allows for a particle falling just before or after the last frame.
    EXPECT_NEAR(ps->particleCount(), 30, 1);
    ps->main.maxParticles = 40;
    StepSeconds(1.0);
    // Two seconds at 30 per second would give about 60, and none die within a lifetime of 100, so
    // the 40 comes from the limit.
    EXPECT_EQ(ps->particleCount(), 40);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, RepeatsWithTheSameSeed) {
    auto run = [&] {
        // Rebuilds the whole fixture by hand so that both runs start from the same state, with the
        // same seed set afterwards.
        TearDown();
        SetUp();
        Random::InitState(99);
        auto* ps = MakeSystem();
        // A speed range and a circle shape make the particles depend on random numbers; without
        // them equal positions would say nothing about the seed.
        ps->main.startSpeed = MinMaxCurve(1.f, 4.f);
        ps->shape.shapeType = ParticleSystemShapeType::Circle;
        ps->Emit(5);
        Step(10);
        std::vector<Particle> out;
        ps->GetParticles(out);
        return out;
    };
    auto a = run(), b = run();
    ASSERT_EQ(a.size(), 5u);
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
}

TEST_F(ParticleSystemTest, GravityAndSimulationSpace) {
    auto* ps = MakeSystem();
    ps->transform()->SetPosition({10.f, 0.f, 0.f});
    ps->main.gravityModifier = 1.f;
    ps->main.startSpeed = 0.f;
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->shape.enabled = true;
    ps->shape.shapeType = ParticleSystemShapeType::Edge;
    // A radius of 0 shrinks the edge to a point, so the particle starts exactly at the system's x
    // of 10.
    ps->shape.radius = 0.f;
    ps->Emit(1);
    Step(60);
    std::vector<Particle> out;
    ps->GetParticles(out);
    EXPECT_NEAR(out[0].position.x, 10.f, 1e-4f);
    EXPECT_LT(out[0].position.y, -4.f); // about g/2 after one second
    // World particles stay put when the system moves; local ones move with it.
    ps->transform()->SetPosition({0.f, 0.f, 0.f});
    EXPECT_NEAR(ps->WorldPosition(out[0]).x, 10.f, 1e-4f);
    // The stored position is not converted: the same (10, y) is now read relative to the system.
    ps->main.simulationSpace = ParticleSystemSimulationSpace::Local;
    EXPECT_NEAR(ps->WorldPosition(out[0]).x, 10.f, 1e-4f); // local (10, y) from the origin
}

TEST_F(ParticleSystemTest, ChildSystemsPlayAndStopTogether) {
    auto* parent = MakeSystem("parent");
    auto* child = MakeSystem("child", parent->transform());
    child->emission.SetBursts({{0.f, 4}});
    parent->Play();
    // Play reaches child systems unless it is passed false, as the last lines here do.
    EXPECT_TRUE(child->isPlaying());
    Step();
    EXPECT_EQ(child->particleCount(), 4);
    EXPECT_TRUE(parent->IsAlive());
    parent->Stop();
    EXPECT_FALSE(child->isPlaying());
    EXPECT_EQ(child->particleCount(), 4); // StopEmitting keeps what is out
    parent->Play(false);
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsWhenActivated) {
    auto* go = GameObject::Create("fx");
    auto* ps = go->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());
    // Deactivating the object stops the system, and activating it again must start it without a
    // call to Play.
    go->SetActive(false);
    EXPECT_FALSE(ps->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, TriggerModuleReportsEntriesOnceAndHandlersCanKill) {
    auto* bowl = GameObject::Create("bowl");
    bowl->transform()->SetPosition({0.f, 3.f, 0.f});
    // The box is 1 high and centred on y = 3, so it covers y from 2.5 to 3.5; particles rise from
    // 0 at speed 6.
    auto* box = bowl->AddComponent<BoxCollider2D>(Vector2{4.f, 1.f});
    auto* ps = MakeSystem();
    auto* eater = ps->gameObject()->AddComponent<Eater>();
    ps->main.startSpeed = 6.f;
    ps->main.startLifetime = 5.f;
    ps->shape.shapeType = ParticleSystemShapeType::Edge;
    ps->shape.radius = 0.f;
    ps->trigger.enabled = true;
    ps->trigger.AddCollider(box);
    ps->Emit(3);
    StepSeconds(0.25); // y = 1.5: not there yet
    EXPECT_EQ(eater->calls, 0);
    StepSeconds(0.25); // y = 3: inside
    EXPECT_EQ(eater->eaten, 3);
    EXPECT_EQ(ps->particleCount(), 0);

    // Left alone, particles are reported when they enter, not every frame they stay inside.
    Destroy(eater);
    auto* counter = ps->gameObject()->AddComponent<Eater>();
    counter->kill = false;
    ps->trigger.enter = ParticleSystemOverlapAction::Callback;
    ps->main.startSpeed = 1.f;
    // Starts 0.1 below the box. At speed 1 the particles enter after about 0.1 s and reach y = 2.6
    // after 12 frames, so they spend several frames inside and must still cause a single call.
    ps->transform()->SetPosition({0.f, 2.4f, 0.f});
    Step();
    ps->Emit(2);
    Step(12);
    EXPECT_EQ(counter->calls, 1);
    EXPECT_EQ(counter->eaten, 2);
    EXPECT_EQ(ps->particleCount(), 2);
    // A destroyed listed collider is skipped.
    Destroy(bowl);
    Step(2);
    // The destroyed collider keeps its place in the list and reads as null, so code walking the
    // list has to check for that.
    EXPECT_EQ(ps->trigger.GetCollider(0), nullptr);
}
