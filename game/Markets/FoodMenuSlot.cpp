/*
 * Keeps a feeding-menu slot's stored food and its picture in step: each change writes the store
 * first and then calls DrawFood, which reads it back. Placing a food also visits the market's
 * other menu slots, so that a food sits in one of them at a time.
 */
#include "game/Markets/FoodMenuSlot.h"

#include "game/Audio/AudioManager.h"
#include "game/Markets/FoodDataManager.h"
#include "game/Markets/FoodMarket.h"

namespace game {

void FoodMenuSlot::DrawFood() {
    auto* image = FoodRenderer.Get();
    if (!image) return;
    const int food = FoodDataManager::GetSlotFood(id);
    // EmptySlot (-1) and ids from 36 up both fail this test and hide the image.
    const bool shown = food >= 0 && food < FoodDataManager::TotalFoods;
    image->SetEnabled(shown);
    if (shown) image->sprite = FoodDataManager::GetSprite(food);
}

// Answers from the image, not the store, so it is current only once DrawFood has run.
bool FoodMenuSlot::HasFood() const {
    const auto* image = FoodRenderer.Get();
    return image && image->enabled();
}

bool FoodMenuSlot::IsSameFood() const {
    const int food = FoodMarket::Dropped();
    return food >= 0 && food == FoodDataManager::GetSlotFood(id);
}

void FoodMenuSlot::SetFood() {
    const int food = FoodMarket::Dropped();
    if (food < 0 || !FoodDataManager::isFoodUnlocked(food)) return;
    if (auto* market = FoodMarket::instance.Get()) {
        // Moves the food instead of copying it: if slot 1 holds food 5 and it is dropped on slot
        // 3, slot 1 is set to -1 and redrawn before slot 3 takes it.
        for (const auto& s : market->MenuSlots) {
            FoodMenuSlot* other = s.Get();
            if (!other || other == this || FoodDataManager::GetSlotFood(other->id) != food) continue;
            FoodDataManager::SetSlotFood(other->id, FoodDataManager::EmptySlot);
            other->DrawFood();
        }
    }
    FoodDataManager::SetSlotFood(id, food);
    DrawFood();
}

void FoodMenuSlot::UnequipFood() {
    // Leaving early keeps a tap on an empty slot silent.
    if (FoodDataManager::GetSlotFood(id) < 0) return;
    if (auto* audio = AudioManager::instance.Get()) audio->PlaySound(eSoundClips::burbuja2);
    FoodDataManager::SetSlotFood(id, FoodDataManager::EmptySlot);
    DrawFood();
}

} // namespace game
