/*
 * Keeps two separate records: which foods are unlocked, handled by an UnlockCatalogue, and which
 * food sits in each menu slot, held directly in PlayerPrefs. The catalogue and the sprite cache
 * are built on first use, and the process reset clears both together.
 */
#include "game/Markets/FoodDataManager.h"

#include "engine/core/ProcessReset.h"
#include "engine/prefs/PlayerPrefs.h"

#include "game/Markets/SpriteCache.h"
#include "game/Markets/UnlockCatalogue.h"

namespace game {
namespace {

// A function-local static is built at the first call, so the catalogue is ready whoever asks
// first.
UnlockCatalogue& Catalogue() {
    static UnlockCatalogue catalogue{FoodDataManager::FoodKey, FoodDataManager::TotalFoods, 0, -1};
    return catalogue;
}

SpriteCache& Sprites() {
    static SpriteCache sprites{FoodDataManager::TotalFoods, [](int id) { return FoodDataManager::SpritePath(id); }};
    return sprites;
}

engine::ProcessResetRegistration reset{"FoodDataManager", [] {
                                           Catalogue().Reset();
                                           Sprites().Clear();
                                       }};

} // namespace

bool FoodDataManager::isFoodUnlocked(int id) { return Catalogue().IsUnlocked(id); }
void FoodDataManager::UnlockFood(int id) { Catalogue().Unlock(id); }
const std::vector<int>& FoodDataManager::LockedFoods() { return Catalogue().Locked(); }
int FoodDataManager::LockedFoodCount() { return Catalogue().LockedCount(); }
int FoodDataManager::GetRandomLockedFood() { return Catalogue().RandomLocked(); }

int FoodDataManager::GetSlotFood(int slot) {
    // Slot 2 reads the key "SlotFood_2". A key that was never written gives EmptySlot, so an
    // untouched slot and an emptied one look alike.
    return engine::PlayerPrefs::GetInt(SlotFoodKey + std::to_string(slot), EmptySlot);
}

// Stores the value as given; FoodMenuSlot::SetFood does the unlock check before it calls this.
void FoodDataManager::SetSlotFood(int slot, int food) {
    engine::PlayerPrefs::SetInt(SlotFoodKey + std::to_string(slot), food);
}

std::string FoodDataManager::SpritePath(int id) { return "Food/Food_" + std::to_string(id); }

std::shared_ptr<engine::Sprite> FoodDataManager::GetSprite(int id) { return Sprites().Get(id); }

} // namespace game
