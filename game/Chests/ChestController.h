#pragma once
// The three chest slots' state, process-wide: which slots are bought, which hold a chest, and
// when each chest opens. Everything lives in flat preference keys and the timestamp store and is
// derived on demand against the trusted clock, so nothing needs to tick while the app is closed.
// Stored ids are range-checked: an item id, slot id or chest type out of range is treated as
// absent and logged.
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"

#include "game/Chests/eChestSlotState.h"
#include "game/Chests/eChestTypes.h"

#include <cstdint>
#include <map>
#include <string>

namespace game {

class ChestSlot;

class ChestController {
public:
    using ChestTrigger = engine::Event<std::int32_t>;

    static inline const std::string ChestSlotTypeKey = "CHEST_SLOT_TYPE_";
    static inline const std::string ChestSlotDateKey = "CHEST_SLOT_DATE_";
    static inline const std::string ChestSlotLockKey = "CHEST_SLOT_UNLOCKED_";
    static inline const std::string ChestSlotKey = "CHEST_SLOT_";
    static constexpr std::int32_t TotalChests = 3;
    // The item a chest holds when every treasure was already found: it opens for coins.
    static constexpr std::int32_t CoinChestItem = 60;
    static constexpr std::int32_t coinChestReward = 100;

    // The slot views registered so far (weak: a destroyed scene's slots read empty).
    static std::map<std::int32_t, engine::Handle<ChestSlot>>& ActiveChests();
    static ChestTrigger& OnSlotFilled();
    static ChestTrigger& OnSlotEmptied();
    static ChestTrigger& OnSlotUnlocked();

    static void AddChest(ChestSlot* slot);
    static bool isSlotUnlocked(int i);
    static bool isSlotFilled(int i);
    static eChestSlotState GetSlotState(int i);
    static bool AreChestsFull();
    static ChestSlot* GetFreeChestSlot();
    static int GetChestItem(int i);
    static int GetChestType(int i);
    static engine::DateTime GetChestOpenDate(int i);
    static void SetChest(int i, int type, int itemId, engine::DateTime openTime);
    static void EmptyChest(int i);
    static void UnlockChest(int i);

    static bool IsValidSlot(int i) { return i >= 0 && i < TotalChests; }
    // A treasure id or the coin chest.
    static bool IsValidChestItem(int itemId);
    static engine::DateTime Now();
};

} // namespace game
