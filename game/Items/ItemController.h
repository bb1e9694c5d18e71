#pragma once
// The catalogue of treasures: 60 items in room 0, each found for good once its key is stored.
// Pictures are packaged sprites ("Items/Room_<room>/Item_<id>") cached by id; ids out of range
// are refused and logged.
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace game {

class ItemController {
public:
    static constexpr std::int32_t CurrentRoom = 0;
    static constexpr std::array<std::int32_t, 1> ItemLimits{60};
    // What GetRandomItem gives when every item is found.
    static constexpr std::int32_t NoItemLeft = -99;

    static inline const std::string itemKeyPrefix = "ITEM_";
    static inline const std::string allItemsKey = "ALL_ITEMS_UNLOCKED";
    static inline const std::string lastItemKey = "LastItemID";

    static std::string ItemKey(int id, int room) {
        return itemKeyPrefix + std::to_string(room) + "_" + std::to_string(id);
    }
    static std::string SpritePath(int id, int room) {
        return "Items/Room_" + std::to_string(room) + "/Item_" + std::to_string(id);
    }
    static bool IsValidItem(int id, int room);

    static void UnlockItem(int id, int room);
    static bool isItemUnlocked(int id, int room);
    static std::shared_ptr<engine::Sprite> GetSprite(int id, int room);
    static void UnloadSprite(int id);
    static int GetRandomItem();
    static void CheckHasAllItems();
    static void SetHasAllItems();
    // The treasure hunt's object, which SetHasAllItems hides; set by that feature's scene.
    static engine::Handle<engine::GameObject>& TreasureHuntObject();
};

} // namespace game
