#pragma once
// The chest the pet carries back from a trip or a treasure hunt. While it waits for the player,
// the next tap on the pet takes it: the chest hides and `onRedeemed` tells whoever sent the pet
// (the trip delivers it to a slot, the hunt finishes).
#include "engine/core/Event.h"
#include "engine/scene/MonoBehaviour.h"

#include <memory>

namespace engine {
class PointerEventData;
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace game {

class AxolotlChest : public engine::MonoBehaviour {
public:
    engine::Handle<engine::SpriteRenderer> chestRenderer;
    // Raised once per taken chest, after the tap and before the chest hides.
    engine::CallbackList<> onRedeemed;

    // Listens for the next tap on the pet.
    void TriggerChestInteraction();
    // Shows the chest; a sprite, when given, replaces its picture.
    void EnableVisual(std::shared_ptr<engine::Sprite> sprite = nullptr);
    void RedeemChest(engine::PointerEventData& eventData);

    bool waitingForTap() const { return waiting_; }

private:
    engine::Subscription tap_;
    bool waiting_ = false;
};

} // namespace game
