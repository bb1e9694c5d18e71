#pragma once
// One chest slot of the main screen: draws the slot from its derived state (locked, empty,
// brewing with a countdown, ready), refreshes the countdown once a second, and answers a tap:
// open a ready chest, buy a locked slot, speed a brewing chest up for coins.
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/MonoBehaviour.h"

#include "game/Chests/eChestSlotState.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Animator;
class Image;
class Sprite;
class TextLabel;
} // namespace engine

namespace game {

class ChestPurchaser;

class ChestSlot : public engine::MonoBehaviour {
public:
    static constexpr std::int32_t speedUpPrice = 100;

    std::int32_t id = 0;
    std::shared_ptr<engine::Sprite> LockedSprite, ChestSprite, emptySlot;
    engine::Handle<engine::Image> ChestRenderer;
    engine::Handle<engine::TextLabel> TimerLabel;
    engine::Handle<engine::GameObject> PopUp;
    engine::Handle<engine::TextLabel> priceLabel;
    engine::Handle<engine::GameObject> AdGroup, GoldGroup, ReadyGroup;
    engine::Handle<ChestPurchaser> purchaser;
    engine::Handle<engine::Animator> chestAnim;
    engine::DateTime openTime;
    float lastTriggerTime = 0.f;
    // A world point kept under the slot, where flights to the slot land.
    engine::Handle<engine::Transform> flightTarget;

    bool isEmpty() const;
    bool isUnlocked() const;
    eChestSlotState state() const;

    void DrawChest();
    void Open();
    void TryOpenWithCoins();
    void TryOpenWithAds() {}
    void OnTap();

    // The world point under the slot's middle (moves flightTarget there first).
    engine::Transform* WorldTarget();

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void OnSlotEmptied(std::int32_t slot);
    void OnSlotFilled(std::int32_t slot);

    std::vector<engine::Subscription> subscriptions_;
};

} // namespace game
