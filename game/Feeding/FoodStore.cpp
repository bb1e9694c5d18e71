/*
 * Decides for each menu slot whether a food, an empty-slot button or nothing is shown. Redraw()
 * walks dragFoods and sets all three lists at the same index, so it can be run again after any
 * change without clearing first.
 */
#include "game/Feeding/FoodStore.h"

#include "game/Feeding/DragFood.h"
#include "game/Markets/FoodDataManager.h"
#include "game/Tutorial/TutorialManager.h"

namespace game {
namespace {
// Accepts objects and components alike; an index past the list or an empty handle is skipped, so
// the lists may differ in length.
template <typename T>
void Show(const std::vector<engine::Handle<T>>& list, std::size_t i, bool on) {
    if (i >= list.size() || !list[i]) return;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        list[i]->SetActive(on);
    else
        list[i]->gameObject()->SetActive(on);
}
} // namespace

void FoodStore::Redraw() {
    const bool tutorial = !TutorialManager::IsFirstTutorialDone();
    // With 10 foods in total and 9 locked this gives 1, and the hint still shows.
    const int owned = FoodDataManager::TotalFoods - FoodDataManager::LockedFoodCount();
    for (std::size_t i = 0; i < dragFoods.size(); ++i) {
        const int food = FoodDataManager::GetSlotFood(static_cast<int>(i));
        // A negative number marks an empty slot; during the first tutorial such a slot shows
        // nothing at all.
        if (food < 0) {
            Show(dragFoods, i, false);
            if (tutorial) {
                Show(noFoodButtons, i, false);
                Show(freeFoodStuff, i, false);
            } else {
                Show(noFoodButtons, i, true);
                Show(freeFoodStuff, i, owned <= 1);
            }
        } else {
            Show(dragFoods, i, true);
            if (auto* drag = dragFoods[i].Get()) {
                if (auto* image = drag->FoodRenderer.Get()) image->sprite = FoodDataManager::GetSprite(food);
            }
            Show(noFoodButtons, i, false);
            Show(freeFoodStuff, i, false);
        }
    }
}

} // namespace game
