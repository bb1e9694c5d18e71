#pragma once
// The egg market's catalogue: one egg group per axolotl race; group 0 (Simple) is always open.
// The open groups decide the races new eggs are drawn from.
#include "game/Types/eRaces.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class EggsGroupDataManager {
public:
    static constexpr int TotalGroups = 15;
    static inline const std::string EggsGroupKey = "EggGroup_";

    static bool isEggUnlocked(int id);
    static void UnlockEggGroup(int id);
    static const std::vector<int>& LockedEggGroups();
    static int LockedGroupCount();
    // 0 when every group is open.
    static int GetRandomLockedGroup();

    // Every race whose group is open, in race order; always holds Simple.
    static std::vector<eRaces> GetUnlockedRaces();
    static eRaces GetRandomUnlockedRace();

    // "EggGroups/EggGroup_" + the race name.
    static std::string SpritePath(int id);
    // Loaded from SpritePath on first request, then cached; null when missing.
    static std::shared_ptr<engine::Sprite> GetSprite(int id);
};

} // namespace game
