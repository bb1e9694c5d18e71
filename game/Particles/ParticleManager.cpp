/*
 * Flies pooled sprites to target transforms and grants rewards when they arrive. The SpawnParticle
 * forms lead to Fly, which takes an idle CurvedAnimation from currencyPool or makes one; the
 * particle comes back through Return when its AnimationEnd fires. The arrival callback carries the
 * payment, so paths that cannot show a flight run it at once. SpawnBunch repeats this with a
 * delay, PayWithFlights splits an amount over such a bunch, and the experience methods pop
 * stickers instead, some with bonus coins.
 */
#include "game/Particles/ParticleManager.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include "game/Currency/Inventory.h"
#include "game/Particles/CurvedAnimation.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/PetBehaviour.h"
#include "game/Stickers/StickerController.h"
#include "game/Tutorial/TutorialManager.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"ParticleManager", [] { ParticleManager::instance = nullptr; }};

void Run(const ParticleManager::Callback& cb) {
    if (cb) cb();
}
} // namespace

void ParticleManager::Start() { instance = this; }

// Null for a target outside the list or one that is gone, which makes Fly run the arrival at once.
engine::Transform* ParticleManager::TargetOf(eParticleTarget target) const {
    const auto i = static_cast<std::size_t>(target);
    return i < ParticleTargets.size() ? ParticleTargets[i].Get() : nullptr;
}

std::shared_ptr<engine::Sprite> ParticleManager::SpriteAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= ParticleSprites.size()) return nullptr;
    return ParticleSprites[static_cast<std::size_t>(index)];
}

// Falls back to a bare object with a renderer when the template is unset or fails to instantiate,
// so Fly gets a particle either way.
CurvedAnimation* ParticleManager::MakeParticle() {
    engine::GameObject* go = particleTemplate ? engine::Instantiate(particleTemplate, transform()) : nullptr;
    if (!go) {
        go = engine::GameObject::Create("Particle", transform());
        go->AddComponent<engine::SpriteRenderer>();
    }
    auto* particle = go->GetComponent<CurvedAnimation>();
    if (!particle) particle = go->AddComponent<CurvedAnimation>();
    go->transform()->SetLocalScale(engine::Vector3::one());
    // Subscribed once per particle made, not per flight, so each landing puts it back in the pool
    // once.
    returns_.push_back(particle->AnimationEnd.Subscribe([this](CurvedAnimation* p) { Return(p); }));
    if (auto* r = particle->spriteRenderer(); r && !particleColors.empty()) r->color = particleColors[0];
    return particle;
}

void ParticleManager::Return(CurvedAnimation* particle) {
    particle->gameObject()->SetActive(false);
    currencyPool.emplace_back(particle);
}

// currencyPool holds only idle particles. Handles whose object has gone are dropped from the front
// first, and a new particle is made only if none remains.
void ParticleManager::Fly(engine::Vector3 origin, engine::Vector3 scale, std::shared_ptr<engine::Sprite> sprite,
                          engine::Transform* target, engine::Color colour, bool tintRenderer, Callback arrival) {
    if (!target) {
        // Nowhere to fly to: credit now rather than lose the reward.
        Run(arrival);
        return;
    }
    while (!currencyPool.empty() && !currencyPool.front()) currencyPool.pop_front();
    if (currencyPool.empty()) currencyPool.emplace_back(MakeParticle());
    CurvedAnimation* particle = currencyPool.front().Get();
    // An idle particle has already run and cleared its last endCall, so nothing pending is
    // overwritten.
    if (arrival) particle->endCall = std::move(arrival);
    if (sprite) {
        if (auto* r = particle->spriteRenderer()) r->sprite = sprite;
    }
    particle->transform()->SetLocalScale(scale);
    if (tintRenderer) {
        if (auto* r = particle->spriteRenderer()) r->color = colour;
    }
    // Taken out before the flight starts; left in, the next call would reuse a particle still in
    // the air.
    currencyPool.pop_front();
    particle->Play(std::move(sprite), origin, target->position(), colour);
}

void ParticleManager::SpawnParticle(engine::Vector3 origin, std::shared_ptr<engine::Sprite> sprite,
                                    eParticleTarget target, Callback arrival) {
    SpawnParticle(origin, std::move(sprite), target, engine::Color::white(), std::move(arrival));
}

void ParticleManager::SpawnParticle(engine::Vector3 origin, std::shared_ptr<engine::Sprite> sprite,
                                    eParticleTarget target, engine::Color colour, Callback arrival) {
    if (!gameObject()->activeInHierarchy()) {
        // A switched-off manager shows no flight, but the reward still lands.
        Run(arrival);
        return;
    }
    Fly(origin, engine::Vector3::one(), std::move(sprite), TargetOf(target), colour, false, std::move(arrival));
}

void ParticleManager::SpawnParticle(engine::Vector3 origin, std::shared_ptr<engine::Sprite> sprite,
                                    engine::Transform* target, Callback arrival) {
    Fly(origin, engine::Vector3::one(), std::move(sprite), target, engine::Color::white(), false, std::move(arrival));
}

void ParticleManager::SpawnParticle(engine::Vector3 origin, std::shared_ptr<engine::Sprite> sprite,
                                    engine::Transform* target, engine::Color colour, Callback arrival) {
    Fly(origin, engine::Vector3::one(), std::move(sprite), target, colour, true, std::move(arrival));
}

void ParticleManager::SpawnParticle(engine::Vector3 origin, engine::Vector3 scale,
                                    std::shared_ptr<engine::Sprite> sprite, engine::Transform* target,
                                    Callback arrival) {
    Fly(origin, scale, std::move(sprite), target, engine::Color::white(), false, std::move(arrival));
}

engine::Coroutine ParticleManager::SpawnBunch(int count, engine::Vector3 origin, std::shared_ptr<engine::Sprite> sprite,
                                              eParticleTarget target, engine::Color colour, float delay, Callback end,
                                              Callback interval, Callback spawn) {
    if (!gameObject()->activeInHierarchy()) {
        // No routine can run on a switched-off manager: every arrival lands now.
        for (int i = 0; i < count; ++i) {
            // The callbacks are shared out as for real flights: a count of 3 runs interval,
            // interval, end.
            Run(i == count - 1 ? end : interval);
            Run(spawn);
        }
        return {};
    }
    return StartCoroutine(Bunch(count, origin, std::move(sprite), target, colour, delay, std::move(end),
                                std::move(interval), std::move(spawn)));
}

// Callbacks are taken by value because the routine outlives the call that started it. Spawn runs
// at each launch, end and interval at landing.
engine::Routine ParticleManager::Bunch(int count, engine::Vector3 origin, std::shared_ptr<engine::Sprite> sprite,
                                       eParticleTarget target, engine::Color colour, float delay, Callback end,
                                       Callback interval, Callback spawn) {
    for (int i = 0; i < count; ++i) {
        SpawnParticle(origin, sprite, target, colour, i == count - 1 ? end : interval);
        Run(spawn);
        co_await engine::WaitForSeconds(delay);
    }
}

void ParticleManager::PayWithFlights(std::int32_t amount, eCurrencyType currency, engine::Vector3 origin) {
    const bool gems = currency == eCurrencyType::gem;
    auto credit = [gems](std::int32_t n) {
        if (gems)
            Inventory::AddGem(n);
        else
            Inventory::AddCoins(n);
    };
    // Too small to give each flight a unit, so it is credited directly without flights.
    if (amount <= paymentFlights - 1) {
        credit(amount);
        return;
    }
    // All flights but the last pay 1 and the last pays the rest, so the sum is exact: an amount
    // equal to paymentFlights leaves a rest of 1.
    const std::int32_t rest = amount - (paymentFlights - 1);
    SpawnBunch(
        paymentFlights, origin, SpriteAt(gems ? gemSprite : coinSprite), eParticleTarget::coins, engine::Color::white(),
        bunchDelay, [credit, rest] { credit(rest); }, [credit] { credit(1); }, nullptr);
}

void ParticleManager::PopExperienceSticker(float amount) {
    engine::Vector3 origin{};
    if (auto* pet = PetBehaviour::instance.Get()) origin = pet->transform()->position();
    const float dx = engine::Random::Range(1.6f, 5.0f);
    const float dy = engine::Random::Range(1.6f, 3.0f);
    const int sx = engine::Random::Range(0, 100);
    const int sy = engine::Random::Range(0, 100);
    // Each axis flips its sign on an even chance, so the sticker heads for one of four corners
    // around the pet, 1.6 to 5 units sideways and 1.6 to 3 up or down.
    const engine::Vector3 target = origin + engine::Vector3{sx < 50 ? dx : -dx, sy < 50 ? dy : -dy, 0.0f};
    auto addExp = [amount] { AxolotlEvolution::AddExp(amount); };
    if (auto* stickers = StickerController::instance.Get()) {
        stickers->TrySpawnSticker(eSticker::Experience, target, origin, SpriteAt(experienceSprite), true, addExp);
    } else {
        // No pool to pop from: the experience lands at once.
        addExp();
    }
}

void ParticleManager::SpawnExperience(float amount) {
    PopExperienceSticker(amount);
    const int r = engine::Random::Range(0, 100);
    // Only rolls 71 to 99 pass, a 29% chance, and none before the first tutorial is done.
    if (r <= 70 || !TutorialManager::IsFirstTutorialDone()) return;
    const int d = engine::Random::Range(0, 100);
    // 80% give one coin, 15% two and 5% three; a roll of 94 gives two, 95 gives three.
    const int coins = d < 80 ? 1 : (d < 95 ? 2 : 3);
    for (int i = 0; i < coins; ++i) Inventory::SpawnCoinSticker();
}

// For callers that cannot be sure a manager exists: without one the experience is added directly,
// with no sticker or coins.
void ParticleManager::SpawnExperienceOrCredit(float amount) {
    if (auto* manager = instance.Get())
        manager->SpawnExperience(amount);
    else
        AxolotlEvolution::AddExp(amount);
}

void ParticleManager::SpawnExperiencePartyMode(float amount) {
    PopExperienceSticker(amount);
    // One to three coins, with no chance roll and no tutorial check.
    const int coins = engine::Random::Range(1, 4);
    for (int i = 0; i < coins; ++i) Inventory::SpawnCoinSticker();
}

} // namespace game
