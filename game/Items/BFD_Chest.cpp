/*
 * Runs the chest popup from showing to closing. TriggerBFD fills it and switches it on, GiveReward
 * pays the coins and clears the static flag that the cove's reveal waits on, and ExitBFD sets the
 * flag again and has the cove read the newest treasure.
 */
#include "game/Items/BFD_Chest.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

#include "game/Currency/Inventory.h"
#include "game/Items/ItemController.h"
#include "game/Items/WorldItemsManager.h"
#include "game/Particles/ParticleManager.h"
#include "game/Share/AxolScreenShare.h"
#include "game/Text/LanguageWizard.h"
#include "game/UI/InterfaceWorldPoint.h"
#include "game/UI/Localization/UpdateText.h"

namespace game {

// Picture and text are both looked up in room 0; for an id out of range GetSprite returns null,
// which leaves the image without a sprite.
void BFD_Chest::TriggerBFD(int itemId) {
    if (auto* image = itemImage.Get()) image->sprite = ItemController::GetSprite(itemId, 0);
    animFinished = false;
    gameObject()->SetActive(true);
    if (auto* label = itemDescription.Get()) UpdateText(*label, LanguageWizard::GetItemDescription(itemId, 0), 0);
    if (shareButton) shareButton->SetActive(false);
}

void BFD_Chest::GiveReward() {
    WorldItemsManager::startBFDShowItemRoutine = false;
    if (auto* particles = ParticleManager::instance.Get()) {
        // For show: the reward is credited at once below.
        const engine::Vector3 from =
            InterfaceWorldPoint(itemImage ? dynamic_cast<engine::RectTransform*>(itemImage->transform()) : nullptr);
        particles->SpawnBunch(rewardFlights, from, particles->SpriteAt(ParticleManager::coinSprite),
                              eParticleTarget::coins, engine::Color::white(), ParticleManager::bunchDelay, nullptr,
                              nullptr);
    }
    // Outside the particle check, so the coins are paid even when there is no particle manager.
    Inventory::AddCoins(coinReward);
    animFinished = true;
}

void BFD_Chest::ExitBFD() {
    gameObject()->SetActive(false);
    // Set before InitializeWorld, which may start a reveal that waits for this flag.
    WorldItemsManager::startBFDShowItemRoutine = true;
    if (auto* cove = itemsWorldManagerRef.Get()) cove->InitializeWorld();
    animFinished = false;
}

void BFD_Chest::ShareScreen() {
    if (auto* share = screenShare.Get()) share->TakeScreenshotRect(screenshotRect.Get(), true, 1);
    if (shareButton) shareButton->SetActive(false);
}

} // namespace game
