#pragma once
// The food market's catalogue (food 0 is always open) and the foods placed in the feeding
// menu's slots.
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class FoodDataManager {
public:
    static constexpr int TotalFoods = 36;
    static inline const std::string FoodKey = "AxolFood_";
    static inline const std::string SlotFoodKey = "SlotFood_";
    static constexpr int EmptySlot = -1;

    static bool isFoodUnlocked(int id);
    static void UnlockFood(int id);
    static const std::vector<int>& LockedFoods();
    static int LockedFoodCount();
    // -1 when every food is open.
    static int GetRandomLockedFood();

    // The food in a menu slot, -1 when empty.
    static int GetSlotFood(int slot);
    static void SetSlotFood(int slot, int food);

    // "Food/Food_" + id.
    static std::string SpritePath(int id);
    // Loaded from SpritePath on first request, then cached; null when missing.
    static std::shared_ptr<engine::Sprite> GetSprite(int id);
};

} // namespace game
