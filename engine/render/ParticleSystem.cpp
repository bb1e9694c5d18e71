/*
 * Emits, moves and retires particles and reports their overlaps with trigger colliders. Update
 * scales the frame time and hands it to Advance, which ages, moves, emits and then runs the
 * triggers; Play, Stop and Pause set the flags it obeys. inside_ runs parallel to particles_, one
 * flag per particle telling whether it was within a trigger shape at the last check. Code that
 * adds, removes or replaces particles must do the same to inside_, or the flags belong to the
 * wrong particles.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kGravity = -9.81f;

Vector2 RandomDirection() {
    Vector2 v = Random::insideUnitCircle();
    // A vector shorter than about 0.0001 has no usable direction to normalise, so up stands in.
    return v.sqrMagnitude() > 1e-8f ? v.normalized() : Vector2::up();
}

int Index(ParticleSystemTriggerEventType type) { return static_cast<int>(type); }

} // namespace

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    // Without a game object there is no hierarchy to search, so the system acts alone.
    if (!withChildren || !gameObject()) return {this};
    return GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) {
        // A paused system resumes with its time, delay and emission carry intact; one already
        // playing is left alone. Only the remaining case starts a new cycle.
        if (ps->paused_) {
            ps->paused_ = false;
            continue;
        }
        if (ps->playing_) continue;
        ps->playing_ = true;
        ps->emitting_ = true;
        ps->time_ = 0.f;
        ps->rateCarry_ = 0.f;
        // Drawn once per start, so a random delay stays fixed for the whole cycle. Negative draws
        // mean no delay.
        ps->delay_ = std::max(ps->main.startDelay.Draw(), 0.f);
    }
}

// Unless clearing is asked for, living particles carry on: Update keeps advancing while any
// remain, and they die at their own time.
void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* ps : Family(withChildren)) {
        ps->playing_ = false;
        ps->emitting_ = false;
        ps->paused_ = false;
        ps->time_ = 0.f;
        // The loop already visits the children, so each system clears just itself.
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps->Clear(false);
    }
}

// An idle, empty system is not marked paused; otherwise the next Play would merely lift the pause
// and not start it.
void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren))
        if (ps->playing_ || !ps->particles_.empty()) ps->paused_ = true;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) {
        ps->particles_.clear();
        ps->inside_.clear();
    }
}

// Works on a stopped system too, and a count of zero or less does nothing. EmitOne applies the
// particle limit each time.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

// Takes t as one single step, without simulationSpeed. Paused systems ignore it, because Advance
// returns at once.
void ParticleSystem::Simulate(float t, bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) ps->Advance(t);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!withChildren || !gameObject()) return playing_ || !particles_.empty();
    for (ParticleSystem* ps : GetComponentsInChildren<ParticleSystem>())
        if (ps->playing_ || !ps->particles_.empty()) return true;
    return false;
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) Play(false);
}

// A deactivated system starts afresh when it comes back.
void ParticleSystem::OnDisable() { Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear); }

void ParticleSystem::Update() {
    float dt = (main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * main.simulationSpeed;
    // Particles outlive Stop, so a system that no longer plays is still advanced until it is
    // empty.
    if (dt > 0.f && (playing_ || !particles_.empty())) Advance(dt);
}

void ParticleSystem::Advance(float dt) {
    if (paused_ || dt <= 0.f) return;
    for (auto& p : particles_) p.remainingLifetime -= dt;
    // Walks backwards because an erase shifts only the later elements, which have been checked
    // already.
    for (std::size_t i = particles_.size(); i-- > 0;) {
        if (particles_[i].remainingLifetime <= 0.f) {
            particles_.erase(particles_.begin() + static_cast<std::ptrdiff_t>(i));
            inside_.erase(inside_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Velocity changes before position, so the fall counts within the same step: from rest, with
    // modifier 1 and dt 0.1, velocity.y becomes -0.981 and y drops by 0.0981.
    float fall = kGravity * main.gravityModifier * dt;
    for (auto& p : particles_) {
        p.velocity.y += fall;
        p.position += p.velocity * dt;
    }

    // Emission follows the movement, so new particles stay at their starting point until the next
    // step.
    if (playing_ && emitting_) {
        float step = dt;
        if (delay_ > 0.f) {
            delay_ -= step;
            // What is left of the step after the delay runs out is used for emission: delay 0.03
            // with step 0.05 leaves 0.02.
            step = delay_ < 0.f ? -delay_ : 0.f;
            delay_ = std::max(delay_, 0.f);
        }
        if (step > 0.f) {
            // The lower bound keeps the loop below finite: a duration of 0 would never reduce
            // `to`.
            float duration = std::max(main.duration, 1e-3f);
            float from = time_, to = time_ + step;
            // Splits a step that crosses the end of a cycle. With duration 1, time 0.9 and step
            // 0.3 it emits for 0.9 to 1.0, wraps, emits for 0 to 0.2 and leaves time_ at 0.2.
            for (;;) {
                if (to < duration) {
                    EmitBetween(from, to);
                    time_ = to;
                    break;
                }
                EmitBetween(from, duration);
                if (!main.loop) {
                    time_ = duration;
                    // Ends emission but not playing_, which stays set until the last particle has
                    // died.
                    emitting_ = false;
                    break;
                }
                from = 0.f;
                to -= duration;
            }
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false; // a finished cycle

    RunTriggers();
}

void ParticleSystem::EmitBetween(float from, float to) {
    if (!emission.enabled || to <= from) return;
    // Carries the fraction over so that short steps still add up: at rate 10, a step of 0.25 gives
    // 2.5, emitting 2 and keeping 0.5; the next gives 3.0 and emits 3.
    rateCarry_ += std::max(emission.rateOverTime.Draw(), 0.f) * (to - from);
    int n = static_cast<int>(std::floor(rateCarry_));
    rateCarry_ -= static_cast<float>(n);
    for (const auto& b : emission.bursts) {
        for (int c = 0; c < std::max(b.cycleCount, 1); ++c) {
            // Cycles repeat from the burst's own time: time 0.5, interval 0.25 and 3 cycles fire
            // at 0.5, 0.75 and 1.0.
            float t = b.time + static_cast<float>(c) * b.repeatInterval;
            // The window includes its start but not its end, so a burst on the border of two steps
            // fires once.
            if (t < from || t >= to) continue;
            // Each cycle rolls separately. A certain burst draws nothing and leaves the random
            // stream as it was.
            if (b.probability < 1.f && Random::value() >= b.probability) continue;
            n += std::max(b.count, 0);
        }
    }
    Emit(n);
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
    // Box and Edge set no direction of their own and keep this upward one.
    Vector2 pos, dir = Vector2::up();
    if (!shape.enabled) {
        dir = RandomDirection();
    } else {
        switch (shape.shapeType) {
        case ParticleSystemShapeType::Sphere:
        case ParticleSystemShapeType::Circle: {
            // Sphere shares the flat disc of Circle. Particles head outward from the centre, and
            // one born on the centre gets a random direction.
            pos = Random::insideUnitCircle() * shape.radius;
            dir = pos.sqrMagnitude() > 1e-8f ? pos.normalized() : RandomDirection();
            break;
        }
        case ParticleSystemShapeType::Cone: {
            // Starts on a line of length twice the radius. The angle is measured from up, so 0
            // gives (0, 1) and 90 degrees gives (1, 0).
            pos = {Random::Range(-shape.radius, shape.radius), 0.f};
            float a = Random::Range(-shape.angle, shape.angle) * Mathf::Deg2Rad;
            dir = {std::sin(a), std::cos(a)};
            break;
        }
        case ParticleSystemShapeType::Box:
            pos = {Random::Range(-shape.scale.x * 0.5f, shape.scale.x * 0.5f),
                   Random::Range(-shape.scale.y * 0.5f, shape.scale.y * 0.5f)};
            break;
        case ParticleSystemShapeType::Edge: pos = {Random::Range(-shape.radius, shape.radius), 0.f}; break;
        }
    }
    Particle p;
    float speed = main.startSpeed.Draw();
    // World space applies the transform once, at birth, so moving the object later does not drag
    // the particle along. Local particles go through it whenever WorldPosition is asked.
    if (main.simulationSpace == ParticleSystemSimulationSpace::World && gameObject()) {
        p.position = transform()->TransformPoint(Vector3(pos));
        p.velocity = transform()->TransformDirection(Vector3(dir)) * speed;
    } else {
        p.position = Vector3(pos);
        p.velocity = Vector3(dir) * speed;
    }
    // A drawn lifetime of zero or less is raised, so the particle is not born dead and
    // startLifetime is never 0.
    p.startLifetime = p.remainingLifetime = std::max(main.startLifetime.Draw(), 1e-4f);
    p.startSize = main.startSize.Draw();
    p.rotation = main.startRotation.Draw();
    p.startColor = main.startColor;
    p.randomSeed = Random::NextUInt32();
    particles_.push_back(p);
    // Starts as outside, so a particle born within a trigger shape is reported as entering.
    inside_.push_back(0);
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    if (main.simulationSpace == ParticleSystemSimulationSpace::World || !gameObject()) return p.position;
    return transform()->TransformPoint(p.position);
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    // A non-empty vector acts as a fixed buffer: with 10 slots and 3 particles it stays at 10, the
    // first 3 are filled and 3 is returned. An empty one receives them all.
    std::size_t n = out.empty() ? particles_.size() : std::min(out.size(), particles_.size());
    out.resize(std::max(out.size(), n));
    std::copy_n(particles_.begin(), n, out.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int size) {
    // A negative size takes the whole input.
    std::size_t n = size < 0 ? in.size() : std::min(in.size(), static_cast<std::size_t>(size));
    particles_.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n));
    // The old flags belong to the replaced particles; cleared, they let a particle already within
    // a shape count as entering.
    inside_.assign(n, 0);
}

std::vector<int>& ParticleSystem::TriggerList(ParticleSystemTriggerEventType type) {
    return triggerLists_[Index(type)];
}
const std::vector<int>& ParticleSystem::TriggerList(ParticleSystemTriggerEventType type) const {
    return triggerLists_[Index(type)];
}

// The lists hold indices into particles_ and are filled only while RunTriggers is at work, so the
// place to call this is OnParticleTrigger; otherwise it gives 0.
int ParticleSystem::GetTriggerParticles(ParticleSystemTriggerEventType type, std::vector<Particle>& out) const {
    const auto& list = TriggerList(type);
    out.clear();
    for (int i : list) out.push_back(particles_[static_cast<std::size_t>(i)]);
    return static_cast<int>(out.size());
}

// Pairs in[k] with the k-th listed particle, so the caller must keep the order GetTriggerParticles
// gave. A lifetime set to 0 here removes the particle at the end of RunTriggers.
void ParticleSystem::SetTriggerParticles(ParticleSystemTriggerEventType type, const std::vector<Particle>& in) {
    const auto& list = TriggerList(type);
    for (std::size_t k = 0; k < list.size() && k < in.size(); ++k) {
        auto i = static_cast<std::size_t>(list[k]);
        if (i < particles_.size()) particles_[i] = in[k];
    }
}

void ParticleSystem::RunTriggers() {
    for (auto& l : triggerLists_) l.clear();
    if (!trigger.enabled || trigger.colliderCount() == 0 || particles_.empty()) return;
    // Shapes are fetched once for the whole pass instead of once per particle.
    std::vector<Shape2D> shapes;
    for (int c = 0; c < trigger.colliderCount(); ++c) {
        Collider2D* col = trigger.GetCollider(c);
        if (col && col->participates()) shapes.push_back(col->worldShape());
    }
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Vector3 w = WorldPosition(particles_[i]);
        // The particle counts as a disc: with size 1 and scale 1, coming within 0.5 of a shape's
        // edge is inside.
        float r = particles_[i].startSize * 0.5f * trigger.radiusScale;
        bool in = std::any_of(shapes.begin(), shapes.end(), [&](const Shape2D& s) {
            return s.SignedDistance({w.x, w.y}) <= r;
        });
        bool was = inside_[i] != 0;
        int index = static_cast<int>(i);
        // Enter and Exit mark a change since the last check; the same particle is also listed as
        // Inside or Outside.
        if (in && !was) TriggerList(ParticleSystemTriggerEventType::Enter).push_back(index);
        if (!in && was) TriggerList(ParticleSystemTriggerEventType::Exit).push_back(index);
        TriggerList(in ? ParticleSystemTriggerEventType::Inside : ParticleSystemTriggerEventType::Outside)
            .push_back(index);
        inside_[i] = in ? 1 : 0;
    }

    const std::pair<ParticleSystemTriggerEventType, ParticleSystemOverlapAction> actions[] = {
        {ParticleSystemTriggerEventType::Enter, trigger.enter},
        {ParticleSystemTriggerEventType::Exit, trigger.exit},
        {ParticleSystemTriggerEventType::Inside, trigger.inside},
        {ParticleSystemTriggerEventType::Outside, trigger.outside},
    };
    bool callback = false;
    for (auto& [type, action] : actions) {
        auto& list = TriggerList(type);
        if (action == ParticleSystemOverlapAction::Kill) {
            // Only marks the particle. Erasing it now would shift the indices still held in the
            // lists.
            for (int i : list) particles_[static_cast<std::size_t>(i)].remainingLifetime = 0.f;
        } else if (action == ParticleSystemOverlapAction::Callback) {
            callback = callback || !list.empty();
        } else {
            list.clear(); // only what a handler asked for is handed out
        }
    }
    if (callback && gameObject()) {
        // One handler may destroy another receiver, so each handle is resolved just before its
        // call and skipped when null or disabled.
        std::vector<Handle<MonoBehaviour>> receivers;
        for (MonoBehaviour* m : GetComponents<MonoBehaviour>()) receivers.emplace_back(m);
        for (auto& h : receivers)
            if (MonoBehaviour* m = h.Get(); m && m->isActiveAndEnabled()) m->OnParticleTrigger();
    }
    // The indices go stale with the erasures below, so the lists must not outlive this call.
    for (auto& l : triggerLists_) l.clear();
    // Removes what Kill or a handler marked now, without waiting for the next Advance.
    for (std::size_t i = particles_.size(); i-- > 0;) {
        if (particles_[i].remainingLifetime <= 0.f) {
            particles_.erase(particles_.begin() + static_cast<std::ptrdiff_t>(i));
            inside_.erase(inside_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

} // namespace engine
