/*
 * Keeps two separate records: which hats are unlocked, handled by an UnlockCatalogue, and which
 * hat each slot wears, held directly in PlayerPrefs. The catalogue and the sprite cache are built
 * on first use, and the process reset clears both together.
 */
#include "game/Markets/HatsDataManager.h"

#include "engine/core/ProcessReset.h"
#include "engine/prefs/PlayerPrefs.h"

#include "game/Markets/SpriteCache.h"
#include "game/Markets/UnlockCatalogue.h"

namespace game {
namespace {

UnlockCatalogue& Catalogue() {
    // The third argument is -1 where the food catalogue passes 0, as no hat is open from the
    // start.
    static UnlockCatalogue catalogue{HatsDataManager::HatKey, HatsDataManager::TotalHats, -1, -1};
    return catalogue;
}

SpriteCache& Sprites() {
    static SpriteCache sprites{HatsDataManager::TotalHats, [](int id) { return HatsDataManager::SpritePath(id); }};
    return sprites;
}

engine::ProcessResetRegistration reset{"HatsDataManager", [] {
                                           Catalogue().Reset();
                                           Sprites().Clear();
                                       }};

} // namespace

bool HatsDataManager::isHatUnlocked(int id) { return Catalogue().IsUnlocked(id); }
void HatsDataManager::UnlockHat(int id) { Catalogue().Unlock(id); }
const std::vector<int>& HatsDataManager::LockedHats() { return Catalogue().Locked(); }
int HatsDataManager::LockedHatCount() { return Catalogue().LockedCount(); }
int HatsDataManager::GetRandomLockedHat() { return Catalogue().RandomLocked(); }

// A slot never written reads as NoHat (-99). HatsEquipedSlot also stores -1 when a hat moves away,
// so test for a valid range rather than comparing with NoHat.
int HatsDataManager::GetCurrentHat(int slot) {
    return engine::PlayerPrefs::GetInt(CurrentHatKey + std::to_string(slot), NoHat);
}

void HatsDataManager::SetCurrentHat(int slot, int hat) {
    engine::PlayerPrefs::SetInt(CurrentHatKey + std::to_string(slot), hat);
}

// Writes NoHat instead of deleting the key; GetCurrentHat returns the same value either way.
void HatsDataManager::RemoveCurrentHat(int slot) { SetCurrentHat(slot, NoHat); }

std::string HatsDataManager::SpritePath(int id) { return "Hats/Hat_" + std::to_string(id); }

std::shared_ptr<engine::Sprite> HatsDataManager::GetSprite(int id) { return Sprites().Get(id); }

} // namespace game
