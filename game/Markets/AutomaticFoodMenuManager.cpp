/*
 * Places the food held by FoodMarket in a menu slot. One pass looks for the same food or an empty
 * slot, and a second replaces the first slot's food when the menu is full.
 */
#include "game/Markets/AutomaticFoodMenuManager.h"

#include "engine/core/ProcessReset.h"

#include "game/Audio/AudioManager.h"
#include "game/Markets/FoodMarket.h"
#include "game/Markets/FoodMenuSlot.h"

namespace game {
namespace {

engine::ProcessResetRegistration reset{"AutomaticFoodMenuManager",
                                       [] { AutomaticFoodMenuManager::instance = nullptr; }};

void PlaceIn(FoodMenuSlot& slot) {
    slot.SetFood();
    if (auto* audio = AudioManager::instance.Get()) audio->PlaySound(eSoundClips::burbuja1);
}

} // namespace

void AutomaticFoodMenuManager::OnDestroy() {
    // Cleared only if it still points here, since another manager may have taken over in its
    // OnEnable.
    if (instance.Get() == this) instance = nullptr;
}

void AutomaticFoodMenuManager::EquipFood() {
    // A negative value means there is no food to place.
    if (FoodMarket::Dropped() < 0) return;
    // Slot by slot: a duplicate later than an empty slot does not stop the placement; SetFood
    // then clears it.
    for (const auto& s : allMySlots) {
        FoodMenuSlot* slot = s.Get();
        if (!slot) continue;
        if (slot->IsSameFood()) return;
        if (!slot->HasFood()) {
            PlaceIn(*slot);
            return;
        }
    }
    // Reached only when every existing slot holds some other food.
    for (const auto& s : allMySlots) {
        if (FoodMenuSlot* slot = s.Get()) {
            PlaceIn(*slot);
            return;
        }
    }
}

} // namespace game
