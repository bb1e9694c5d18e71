#pragma once
// The hat market's catalogue (no hat is open at first) and the hats worn in the hat slots.
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class HatsDataManager {
public:
    static constexpr int TotalHats = 45;
    static inline const std::string HatKey = "AxolHat_";
    static inline const std::string CurrentHatKey = "CurrentHat_";
    static constexpr int NoHat = -99;

    static bool isHatUnlocked(int id);
    static void UnlockHat(int id);
    static const std::vector<int>& LockedHats();
    static int LockedHatCount();
    // -1 when every hat is open.
    static int GetRandomLockedHat();

    // The hat in a slot, -99 when none.
    static int GetCurrentHat(int slot);
    static void SetCurrentHat(int slot, int hat);
    static void RemoveCurrentHat(int slot);

    // "Hats/Hat_" + id.
    static std::string SpritePath(int id);
    // Loaded from SpritePath on first request, then cached; null when missing.
    static std::shared_ptr<engine::Sprite> GetSprite(int id);
};

} // namespace game
