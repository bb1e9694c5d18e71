#pragma once
// Places a tapped food in the feeding menu: nothing when it is there already, else the first
// empty slot, else the first slot in place of its food.
#include "engine/scene/MonoBehaviour.h"

#include <vector>

namespace game {

class FoodMenuSlot;

class AutomaticFoodMenuManager : public engine::MonoBehaviour {
public:
    static inline engine::Handle<AutomaticFoodMenuManager> instance;
    // The menu slots in placement order.
    std::vector<engine::Handle<FoodMenuSlot>> allMySlots;

    void EquipFood();

protected:
    void OnEnable() override { instance = this; }
    void OnDestroy() override;
};

} // namespace game
