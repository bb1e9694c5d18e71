/*
 * Adds a bundle's coins or gems to the inventory, then launches one decorative particle if a
 * ParticleManager is registered.
 */
#include "game/Net/RewardFlight.h"

#include "engine/core/Vector3.h"

#include "game/Currency/Inventory.h"
#include "game/Particles/ParticleManager.h"

namespace game {
namespace {

constexpr std::size_t kCoinSprite = 4;
constexpr std::size_t kGemSprite = 5;

} // namespace

bool CreditWithFlight(eRewardType type, std::int64_t quantity) {
    if (!Inventory::IsAcceptedServiceQuantity(quantity)) return false;
    // The check above bounds the quantity, so narrowing to 32 bits loses nothing.
    const auto amount = static_cast<std::int32_t>(quantity);
    if (type == eRewardType::COINS)
        Inventory::AddCoins(amount);
    else
        Inventory::AddGem(amount);
    if (auto* particles = ParticleManager::instance.Get()) {
        const std::size_t index = type == eRewardType::COINS ? kCoinSprite : kGemSprite;
        std::shared_ptr<engine::Sprite> sprite;
        // A sprite list too short for the index leaves a null sprite, and the particle keeps the
        // image it has.
        if (index < particles->ParticleSprites.size()) sprite = particles->ParticleSprites[index];
        particles->SpawnParticle(engine::Vector3{0.f, 0.f, 0.f}, sprite, eParticleTarget::coins, nullptr);
    }
    return true;
}

} // namespace game
