#pragma once
// The main scene's reward flights: a pool of flying sprites (it grows by one only when empty and
// never shrinks), single flights, timed bunches, and the experience stickers that pop out of the
// pet. A flight that cannot fly runs its arrival callback at once, so no reward is lost.
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Template.h"

#include "game/Currency/eCurrencyType.h"
#include "game/Particles/eParticleTarget.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class CurvedAnimation;

class ParticleManager : public engine::MonoBehaviour {
public:
    using Callback = std::function<void()>;

    // Entries of ParticleSprites other features fly.
    static constexpr int experienceSprite = 1;
    static constexpr int coinSprite = 4;
    static constexpr int gemSprite = 5;
    // Amounts above this fly as 13 flights.
    static constexpr int paymentFlights = 13;
    static constexpr float bunchDelay = 0.1f;

    // Set when the manager starts.
    static inline engine::Handle<ParticleManager> instance;

    std::deque<engine::Handle<CurvedAnimation>> currencyPool;
    // A sprite object carrying CurvedAnimation; empty: a plain sprite object is made.
    engine::Template particleTemplate;
    // Indexed by eParticleTarget.
    std::vector<engine::Handle<engine::Transform>> ParticleTargets;
    std::vector<std::shared_ptr<engine::Sprite>> ParticleSprites;
    // Entry 0 tints a newly made particle.
    std::vector<engine::Color> particleColors;

    // HUD targets: when the manager is switched off no flight flies and the callback runs at once.
    void SpawnParticle(engine::Vector3 origin, std::shared_ptr<engine::Sprite> sprite, eParticleTarget target,
                       Callback arrival);
    void SpawnParticle(engine::Vector3 origin, std::shared_ptr<engine::Sprite> sprite, eParticleTarget target,
                       engine::Color colour, Callback arrival);
    void SpawnParticle(engine::Vector3 origin, std::shared_ptr<engine::Sprite> sprite, engine::Transform* target,
                       Callback arrival);
    void SpawnParticle(engine::Vector3 origin, std::shared_ptr<engine::Sprite> sprite, engine::Transform* target,
                       engine::Color colour, Callback arrival);
    void SpawnParticle(engine::Vector3 origin, engine::Vector3 scale, std::shared_ptr<engine::Sprite> sprite,
                       engine::Transform* target, Callback arrival);

    // count flights, `delay` seconds apart; the last arrival runs `end`, the others `interval`;
    // `spawn` runs after each start.
    engine::Coroutine SpawnBunch(int count, engine::Vector3 origin, std::shared_ptr<engine::Sprite> sprite,
                                 eParticleTarget target, engine::Color colour, float delay, Callback end,
                                 Callback interval, Callback spawn = nullptr);
    // Pays coins or gems with flights to the counter: 12 or less at once, more as 13 flights
    // crediting 1 on each of the first 12 arrivals and the rest on the 13th.
    void PayWithFlights(std::int32_t amount, eCurrencyType currency, engine::Vector3 origin);

    // One self-collecting experience sticker out of the pet, with a chance of coin stickers.
    void SpawnExperience(float amount);
    // The same sticker, always followed by one to three coin stickers.
    void SpawnExperiencePartyMode(float amount);
    // SpawnExperience on the scene's manager; without one the experience is added at once.
    static void SpawnExperienceOrCredit(float amount);

    engine::Transform* TargetOf(eParticleTarget target) const;
    std::shared_ptr<engine::Sprite> SpriteAt(int index) const;

protected:
    void Start() override;

private:
    // Takes the front particle (making one when the pool is empty) and flies it.
    void Fly(engine::Vector3 origin, engine::Vector3 scale, std::shared_ptr<engine::Sprite> sprite,
             engine::Transform* target, engine::Color colour, bool tintRenderer, Callback arrival);
    CurvedAnimation* MakeParticle();
    void Return(CurvedAnimation* particle);
    engine::Routine Bunch(int count, engine::Vector3 origin, std::shared_ptr<engine::Sprite> sprite,
                          eParticleTarget target, engine::Color colour, float delay, Callback end, Callback interval,
                          Callback spawn);
    // Pops an experience sticker out of the pet toward a random point near it.
    void PopExperienceSticker(float amount);

    std::vector<engine::Subscription> returns_;
};

} // namespace game
