#pragma once
// Emits, moves and ages particles in game time during the update phase (timeScale 0 freezes
// them), drawing every random pick from the engine's Random so runs repeat. Child systems
// under the transform play, stop and clear together with it by default.
//
// isPlaying is true from Play until Stop, or, for a system that does not loop, until its last
// particle died after the cycle ended. Stopped systems keep moving the particles they have
// (StopEmitting) unless cleared. Emit works whether playing or not.
#include "engine/render/Particle.h"
#include "engine/render/ParticleSystemModules.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace engine {

class ParticleSystem : public Behaviour {
public:
    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    ParticleTriggerModule trigger;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits now, from the shape, whatever the state.
    void Emit(int count);
    // Advances by t seconds as if that much time had passed.
    void Simulate(float t, bool withChildren = true);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    // Playing, or with live particles (itself or, if asked, a child).
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }

    // Copies up to out.size() particles (all when out is empty) and returns how many.
    int GetParticles(std::vector<Particle>& out) const;
    // Replaces the particles with the first `size` of `in` (all when size < 0).
    void SetParticles(const std::vector<Particle>& in, int size = -1);
    // A particle's position in world space.
    Vector3 WorldPosition(const Particle& p) const;

    // Inside OnParticleTrigger: the particles of that kind this frame, and writing them back.
    int GetTriggerParticles(ParticleSystemTriggerEventType type, std::vector<Particle>& out) const;
    void SetTriggerParticles(ParticleSystemTriggerEventType type, const std::vector<Particle>& in);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::vector<ParticleSystem*> Family(bool withChildren);
    void Advance(float dt);
    void EmitBetween(float from, float to);
    void EmitOne();
    void RunTriggers();
    std::vector<int>& TriggerList(ParticleSystemTriggerEventType type);
    const std::vector<int>& TriggerList(ParticleSystemTriggerEventType type) const;

    std::vector<Particle> particles_;
    std::vector<char> inside_; // per particle: inside a trigger collider at the last check
    std::vector<int> triggerLists_[4];
    bool playing_ = false, emitting_ = false, paused_ = false;
    float time_ = 0.f;
    float delay_ = 0.f;
    float rateCarry_ = 0.f;
};

} // namespace engine
