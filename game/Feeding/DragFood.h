#pragma once
// One food in a slot of the food menu: its price is taken when a drag starts; dropped on the pet
// it is eaten, refills hunger and pops an experience sticker; it always returns to its slot.
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

#include <cstdint>

namespace game {

class HungerBehaviour;

class DragFood : public engine::MonoBehaviour,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    static constexpr int feedPoints = 18;
    static constexpr int tutorialFeedPoints = 34;
    static constexpr float foodDepth = 5.0f;
    static inline const char* noMoneyLog = "DONT HAVE MONEY YOU POOR SOUL";

    // Whether the current drag was paid.
    static inline bool canDrag = true;

    bool isFree = false;
    std::int32_t price = 0;
    engine::Handle<engine::Transform> startTrans;
    // The physics layers of the pet's collider.
    int mask = ~0;
    engine::Handle<engine::Image> FoodRenderer;
    engine::Handle<engine::TextLabel> priceText;
    engine::Handle<HungerBehaviour> hungBehavRef;
    float expQuantity = 0.2f;
    float particleQuantity = 0.2f;
    // Feeds during the first tutorial.
    int tutorialSubStep = 0;

    void AddFood();
    // Pays the price when the wallet can.
    bool CanPurchaseRetry();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void ReturnToSlot();
    void EndDrag();
    void Feed();

    // A drag ended early (two fingers, one over the interface) ignores the rest of its events.
    bool ended_ = false;
    // Where the food is in the world while an interface food is dragged: the drop is tested there
    // while the food itself is drawn under the pointer on its canvas.
    engine::Vector3 worldPoint_{};
    bool dragged_ = false;
};

} // namespace game
