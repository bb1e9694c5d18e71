#pragma once
// One slot of the feeding menu, shown on the food market page: it holds the food stored under
// "SlotFood_" + id, takes a food dropped on it, and gives its food back when tapped.
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Image.h"

namespace game {

class FoodMenuSlot : public engine::MonoBehaviour, public engine::IDropHandler, public engine::IPointerClickHandler {
public:
    int id = 0;
    // Enabled exactly while the slot holds a food.
    engine::Handle<engine::Image> FoodRenderer;

    void DrawFood();
    bool HasFood() const;
    // Whether the food being placed is the one this slot holds.
    bool IsSameFood() const;
    // Places the food being placed here; the slot that held it before is emptied.
    void SetFood();
    void Drop() { SetFood(); }
    void UnequipFood();

    void OnDrop(engine::PointerEventData&) override { Drop(); }
    void OnPointerClick(engine::PointerEventData&) override { UnequipFood(); }

protected:
    void OnEnable() override { DrawFood(); }
};

} // namespace game
