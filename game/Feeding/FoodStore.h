#pragma once
// The food menu's slots: each shows the food placed in it (draggable), or an empty-slot button,
// with a hint toward free food while the player owns at most one food.
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

#include <vector>

namespace game {

class DragFood;
class HungerBehaviour;

class FoodStore : public engine::MonoBehaviour {
public:
    engine::Handle<HungerBehaviour> hungerRef;
    // One entry per menu slot, same index.
    std::vector<engine::Handle<DragFood>> dragFoods;
    std::vector<engine::Handle<engine::GameObject>> noFoodButtons;
    std::vector<engine::Handle<engine::GameObject>> freeFoodStuff;

    void Redraw();
    void GiveFood(int) {}

protected:
    void OnEnable() override { Redraw(); }
};

} // namespace game
