#pragma once
// The shower's stream of drops: follows the held finger above the pet, and pays at most one
// refill and one experience sticker a second while drops reach the pet; every drop fades the
// dirt. Lives on the drops' particle system, whose trigger is the pet's collider.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Particle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/MonoBehaviour.h"

#include <memory>
#include <vector>

namespace game {

class ShowerheadBehaviour;

class ManageDropParticles : public engine::MonoBehaviour {
public:
    static constexpr float closeSeconds = 3.0f;
    static constexpr float hitLifetime = 0.1f;
    static constexpr float dirtPerDrop = 0.1f;
    static constexpr float tutorialDirtPerDrop = 0.2f;

    engine::Handle<engine::ParticleSystem> ps;
    std::vector<engine::Particle> enter;
    engine::Handle<ShowerheadBehaviour> showerheadBehaviour;
    // The stream's height above the pet.
    float offset = 0.0f;
    engine::Handle<engine::AudioSource> startLoop;
    engine::Handle<engine::AudioSource> loop;
    std::shared_ptr<engine::AudioClip> startLoopClip;
    std::shared_ptr<engine::AudioClip> endLoopClip;
    bool canParticle = false;
    float LastStickerTrigger = 0.0f;

    void StopParticles();

protected:
    void OnEnable() override;
    void Update() override;
    void OnParticleTrigger() override;

private:
    engine::Routine CloseSequence();
};

} // namespace game
