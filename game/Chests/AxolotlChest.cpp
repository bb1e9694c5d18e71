/*
 * Arms a one-shot listener on the pet's tap input and, when the tap comes, tells the listeners and
 * then hides the chest object.
 */
#include "game/Chests/AxolotlChest.h"

#include "engine/render/SpriteRenderer.h"

#include "game/Pet/PetInput.h"

namespace game {

void AxolotlChest::TriggerChestInteraction() {
    waiting_ = true;
    tap_ = PetInput::TapInput().Subscribe([this](engine::PointerEventData& data) { RedeemChest(data); });
}

void AxolotlChest::EnableVisual(std::shared_ptr<engine::Sprite> sprite) {
    if (sprite && chestRenderer) chestRenderer->sprite = std::move(sprite);
    gameObject()->SetActive(true);
}

void AxolotlChest::RedeemChest(engine::PointerEventData&) {
    // Dropping the subscription before the event means one arming redeems one chest.
    tap_ = {};
    waiting_ = false;
    onRedeemed.Invoke();
    gameObject()->SetActive(false);
}

} // namespace game
