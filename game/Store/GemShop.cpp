/*
 * Trades gems and coins through Inventory: the price is taken first, and the goods follow only if
 * that succeeded. Without a ParticleManager the coins are added directly.
 */
#include "game/Store/GemShop.h"

#include "game/Audio/AudioManager.h"
#include "game/Currency/Inventory.h"
#include "game/Particles/ParticleManager.h"
#include "game/UI/UiWorldPoint.h"

namespace game {

void GemShop::ChangeGemsToCoins() {
    if (!Inventory::PurchaseWithGems(1)) {
        if (auto* audio = AudioManager::instance.Get()) audio->PlaySound(eSoundClips::minigameError);
        return;
    }
    if (auto* particles = ParticleManager::instance.Get())
        particles->PayWithFlights(coinsForAGem, eCurrencyType::coin, UiWorldPoint(transform()));
    else
        Inventory::AddCoins(coinsForAGem);
}

void GemShop::ChangeCoinsToGems() {
    // Too few coins leave both balances to Inventory's refusal, with no error sound played here.
    if (Inventory::PurchaseWithCoins(coinsPerGem)) Inventory::AddGem(1);
}

} // namespace game
