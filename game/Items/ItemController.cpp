/*
 * Stores which treasures are found in PlayerPrefs and keeps their sprites in one process-wide
 * cache. An item counts as found when its key exists, whatever its value. Finding the last item
 * does not by itself mark the set complete: that happens when GetRandomItem finds nothing missing
 * or CheckHasAllItems is called.
 */
#include "game/Items/ItemController.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"

#include <vector>

namespace game {
namespace {

struct State {
    // Indexed by id alone, which is enough while ItemLimits has a single room; a second room's ids
    // would share these entries.
    std::array<std::shared_ptr<engine::Sprite>, ItemController::ItemLimits[0]> sprites{};
    engine::Handle<engine::GameObject> treasureHunt;
};

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other files.
State& S() {
    static State state;
    return state;
}

engine::ProcessResetRegistration reset{"ItemController", [] { S() = State{}; }};

} // namespace

engine::Handle<engine::GameObject>& ItemController::TreasureHuntObject() { return S().treasureHunt; }

// The room is tested before it indexes ItemLimits. In room 0, id 59 passes and id 60 does not.
bool ItemController::IsValidItem(int id, int room) {
    return room >= 0 && room < static_cast<int>(ItemLimits.size()) && id >= 0 &&
           id < ItemLimits[static_cast<std::size_t>(room)];
}

void ItemController::UnlockItem(int id, int room) {
    if (!IsValidItem(id, room)) {
        engine::Log::Warning("UnlockItem: no item " + std::to_string(id) + " in room " + std::to_string(room));
        return;
    }
    engine::PlayerPrefs::SetInt(ItemKey(id, room), 1);
}

bool ItemController::isItemUnlocked(int id, int room) {
    return IsValidItem(id, room) && engine::PlayerPrefs::HasKey(ItemKey(id, room));
}

std::shared_ptr<engine::Sprite> ItemController::GetSprite(int id, int room) {
    if (!IsValidItem(id, room)) {
        engine::Log::Warning("GetSprite: no item " + std::to_string(id) + " in room " + std::to_string(room));
        return nullptr;
    }
    auto& entry = S().sprites[static_cast<std::size_t>(id)];
    // If the load gives null the entry stays empty, so the next request tries again.
    if (!entry) entry = engine::Resources::Load<engine::Sprite>(SpritePath(id, room));
    return entry;
}

// Drops only the cache's reference; an image that still holds the shared pointer keeps its sprite
// alive.
void ItemController::UnloadSprite(int id) {
    if (id < 0 || id >= ItemLimits[0]) return;
    S().sprites[static_cast<std::size_t>(id)].reset();
}

// Draws evenly from the ids without a key and does not unlock the result. The list size is passed
// as the upper bound, so the index relies on Range leaving that bound out.
int ItemController::GetRandomItem() {
    std::vector<int> missing;
    for (int id = 0; id < ItemLimits[0]; ++id) {
        if (!engine::PlayerPrefs::HasKey(ItemKey(id, CurrentRoom))) missing.push_back(id);
    }
    if (!missing.empty())
        return missing[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(missing.size())))];
    engine::Log::Info("User has all the items!");
    SetHasAllItems();
    return NoItemLeft;
}

void ItemController::CheckHasAllItems() {
    for (int id = 0; id < ItemLimits[0]; ++id) {
        if (!isItemUnlocked(id, CurrentRoom)) return;
    }
    SetHasAllItems();
}

void ItemController::SetHasAllItems() {
    engine::PlayerPrefs::SetInt(allItemsKey, 1);
    if (auto* hunt = S().treasureHunt.Get(); hunt && hunt->activeSelf()) hunt->SetActive(false);
}

} // namespace game
