/*
 * Keeps the chest slots as preference entries and announces changes through three events.
 * SetChest, EmptyChest and UnlockChest check the slot index, write the store and then raise their
 * event with that index. Listening slot views redraw by asking GetSlotState, which tests the lock
 * first, then the item, then the open date. Only the registered views and the event subscribers
 * are held in memory.
 */
#include "game/Chests/ChestController.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"

#include "game/Chests/ChestSlot.h"
#include "game/Items/ItemController.h"
#include "game/Time/DateEvents.h"

namespace game {
namespace {

struct State {
    std::map<std::int32_t, engine::Handle<ChestSlot>> active;
    ChestController::ChestTrigger filled, emptied, unlocked;
};

// Built on first use, so callers don't depend on the order in which static objects are
// initialised.
State& S() {
    static State state;
    return state;
}

// Forgets the views and subscribers of the previous run; the stored slots are not touched.
engine::ProcessResetRegistration reset{"ChestController", [] {
                                           S().active.clear();
                                           S().filled.Clear();
                                           S().emptied.Clear();
                                           S().unlocked.Clear();
                                       }};

std::string Key(const std::string& prefix, int i) { return prefix + std::to_string(i); }

bool CheckSlot(int i, const char* what) {
    if (ChestController::IsValidSlot(i)) return true;
    engine::Log::Warning(std::string("Chest slot out of range in ") + what + ": " + std::to_string(i));
    return false;
}

} // namespace

std::map<std::int32_t, engine::Handle<ChestSlot>>& ChestController::ActiveChests() { return S().active; }
ChestController::ChestTrigger& ChestController::OnSlotFilled() { return S().filled; }
ChestController::ChestTrigger& ChestController::OnSlotEmptied() { return S().emptied; }
ChestController::ChestTrigger& ChestController::OnSlotUnlocked() { return S().unlocked; }

engine::DateTime ChestController::Now() { return engine::platform::Platform::trustedClock()->Now(); }

// Treasure ids run from 0 up to, but not including, the first item limit. The coin chest's id is
// tested separately, so it passes whatever that limit is.
bool ChestController::IsValidChestItem(int itemId) {
    return (itemId >= 0 && itemId < ItemController::ItemLimits[0]) || itemId == CoinChestItem;
}

void ChestController::AddChest(ChestSlot* slot) {
    if (!slot || !CheckSlot(slot->id, "AddChest")) return;
    S().active[slot->id] = engine::Handle<ChestSlot>(slot);
}

// Slot 0 needs no purchase. For the others the presence of the key decides, not its value.
bool ChestController::isSlotUnlocked(int i) {
    if (i == 0) return true;
    if (!CheckSlot(i, "isSlotUnlocked")) return false;
    return engine::PlayerPrefs::HasKey(Key(ChestSlotLockKey, i));
}

// An unknown stored item reads as empty, so the slot can take a new chest and SetChest overwrites
// the bad value.
bool ChestController::isSlotFilled(int i) {
    if (!CheckSlot(i, "isSlotFilled")) return false;
    const std::string key = Key(ChestSlotKey, i);
    if (!engine::PlayerPrefs::HasKey(key)) return false;
    const int item = engine::PlayerPrefs::GetInt(key, 0);
    if (IsValidChestItem(item)) return true;
    engine::Log::Warning("Chest slot " + std::to_string(i) + " holds an unknown item " + std::to_string(item) +
                         "; the slot reads as empty");
    return false;
}

eChestSlotState ChestController::GetSlotState(int i) {
    if (!isSlotUnlocked(i)) return eChestSlotState::Locked;
    if (!isSlotFilled(i)) return eChestSlotState::Empty;
    // The comparison is strict: a chest due at 12:00:00 is still Brewing at that exact instant and
    // Ready from the next one.
    return Now() > GetChestOpenDate(i) ? eChestSlotState::Ready : eChestSlotState::Brewing;
}

// Locked slots are not free space: with slot 0 filled and slots 1 and 2 locked, this returns true.
bool ChestController::AreChestsFull() {
    for (int i = 0; i < TotalChests; ++i) {
        if (GetSlotState(i) == eChestSlotState::Empty) return false;
    }
    return true;
}

// The map is ordered by id, so the lowest free slot wins. It searches registered views only, so it
// can return null while AreChestsFull is false.
ChestSlot* ChestController::GetFreeChestSlot() {
    for (auto& [id, handle] : S().active) {
        ChestSlot* slot = handle.Get();
        if (slot && isSlotUnlocked(id) && GetSlotState(id) == eChestSlotState::Empty) return slot;
    }
    return nullptr;
}

// Returns 0 for a missing entry too, and 0 can be a treasure id, so check isSlotFilled first.
int ChestController::GetChestItem(int i) {
    if (!CheckSlot(i, "GetChestItem")) return 0;
    return engine::PlayerPrefs::GetInt(Key(ChestSlotKey, i), 0);
}

int ChestController::GetChestType(int i) {
    if (!CheckSlot(i, "GetChestType")) return 0;
    const int type = engine::PlayerPrefs::GetInt(Key(ChestSlotTypeKey, i), 0);
    if (type >= 0 && type < eChestTypesCount) return type;
    engine::Log::Warning("Chest slot " + std::to_string(i) + " has an unknown chest type " + std::to_string(type));
    return static_cast<int>(eChestTypes::Normal);
}

engine::DateTime ChestController::GetChestOpenDate(int i) {
    if (!CheckSlot(i, "GetChestOpenDate")) return DateEvents::NeverDate();
    return DateEvents::GetDate(Key(ChestSlotDateKey, i));
}

// Arguments are checked before the first write, so a refused call leaves the slot unchanged. The
// event comes last because listeners read the item and date back from the store at once.
void ChestController::SetChest(int i, int type, int itemId, engine::DateTime openTime) {
    if (!CheckSlot(i, "SetChest")) return;
    if (type < 0 || type >= eChestTypesCount || !IsValidChestItem(itemId)) {
        engine::Log::Warning("SetChest refused: type " + std::to_string(type) + " item " + std::to_string(itemId));
        return;
    }
    engine::PlayerPrefs::SetInt(Key(ChestSlotTypeKey, i), type);
    engine::PlayerPrefs::SetInt(Key(ChestSlotKey, i), itemId);
    DateEvents::UpdateDatePair(Key(ChestSlotDateKey, i), openTime);
    S().filled.Invoke(i);
}

// Removing the item key is what makes the slot empty. The chest type stays stored until the next
// SetChest overwrites it.
void ChestController::EmptyChest(int i) {
    if (!CheckSlot(i, "EmptyChest")) return;
    engine::PlayerPrefs::DeleteKey(Key(ChestSlotKey, i));
    DateEvents::UpdateDatePair(Key(ChestSlotDateKey, i), DateEvents::NeverDate());
    S().emptied.Invoke(i);
}

void ChestController::UnlockChest(int i) {
    if (!CheckSlot(i, "UnlockChest")) return;
    engine::PlayerPrefs::SetInt(Key(ChestSlotLockKey, i), 1);
    S().unlocked.Invoke(i);
}

} // namespace game
