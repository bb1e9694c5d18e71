/*
 * Ties the egg groups to a shared UnlockCatalogue, which tracks the open ones, and a SpriteCache
 * for their pictures. A group id is also the numeric value of its race, so the open groups convert
 * directly into the races an egg can have. Both helpers are built on first use and emptied on a
 * process reset.
 */
#include "game/Markets/EggsGroupDataManager.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"

#include "game/Markets/SpriteCache.h"
#include "game/Markets/UnlockCatalogue.h"

namespace game {
namespace {

UnlockCatalogue& Catalogue() {
    static UnlockCatalogue catalogue{EggsGroupDataManager::EggsGroupKey, EggsGroupDataManager::TotalGroups, 0, 0};
    return catalogue;
}

// The cache gets SpritePath as a function, so it can work out the path from an id.
SpriteCache& Sprites() {
    static SpriteCache sprites{EggsGroupDataManager::TotalGroups,
                               [](int id) { return EggsGroupDataManager::SpritePath(id); }};
    return sprites;
}

engine::ProcessResetRegistration reset{"EggsGroupDataManager", [] {
                                           Catalogue().Reset();
                                           Sprites().Clear();
                                       }};

} // namespace

bool EggsGroupDataManager::isEggUnlocked(int id) { return Catalogue().IsUnlocked(id); }
void EggsGroupDataManager::UnlockEggGroup(int id) { Catalogue().Unlock(id); }
const std::vector<int>& EggsGroupDataManager::LockedEggGroups() { return Catalogue().Locked(); }
int EggsGroupDataManager::LockedGroupCount() { return Catalogue().LockedCount(); }
int EggsGroupDataManager::GetRandomLockedGroup() { return Catalogue().RandomLocked(); }

std::vector<eRaces> EggsGroupDataManager::GetUnlockedRaces() {
    std::vector<eRaces> races;
    // Walks the races rather than TotalGroups, which keeps the cast to eRaces in range.
    for (int i = 0; i < eRacesCount; ++i) {
        if (isEggUnlocked(i)) races.push_back(static_cast<eRaces>(i));
    }
    return races;
}

eRaces EggsGroupDataManager::GetRandomUnlockedRace() {
    const auto races = GetUnlockedRaces();
    // There is no check for an empty list: the index relies on group 0 being open. With four open
    // races the bounds passed are 0 and 4.
    return races[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(races.size())))];
}

std::string EggsGroupDataManager::SpritePath(int id) {
    // The id is cast unchecked, so it must be a valid race; picture names follow the enum names.
    return "EggGroups/EggGroup_" + EnumName(static_cast<eRaces>(id));
}

std::shared_ptr<engine::Sprite> EggsGroupDataManager::GetSprite(int id) { return Sprites().Get(id); }

} // namespace game
