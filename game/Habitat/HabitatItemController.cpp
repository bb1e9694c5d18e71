/*
 * Shows or hides the aquarium's decorations according to the unlock keys in PlayerPrefs, and picks
 * locked ones as rewards. Start draws them through DrawItems, which also sets the running count
 * that GotAnyItems and GotAllItems read; Unlock then stores a key, shows the object and raises
 * that count.
 */
#include "game/Habitat/HabitatItemController.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"

namespace game {
namespace {

engine::ProcessResetRegistration reset{"HabitatItemController", [] { HabitatItemController::instance = nullptr; }};

} // namespace

void HabitatItemController::Awake() { instance = this; }

void HabitatItemController::OnDestroy() {
    // Clears the handle only if it still names this object, so a newer controller that has taken
    // over in Awake stays registered.
    if (instance.Get() == this) instance = nullptr;
}

void HabitatItemController::Show(int id, bool on) {
    if (id < 0 || id >= static_cast<int>(items.size())) return;
    if (auto* item = items[static_cast<std::size_t>(id)].Get()) item->gameObject()->SetActive(on);
}

void HabitatItemController::DrawItems() {
    // Counted afresh from the keys, so drawing again does not add to the old total.
    totalUnlockedItems = 0;
    for (int id = 0; id < static_cast<int>(items.size()); ++id) {
        const bool unlocked = IsUnlocked(id, 0);
        Show(id, unlocked);
        if (unlocked) ++totalUnlockedItems;
    }
}

void HabitatItemController::HideItems() {
    for (int id = 0; id < static_cast<int>(items.size()); ++id) Show(id, false);
}

bool HabitatItemController::IsUnlocked(int id, int room) const { return engine::PlayerPrefs::HasKey(Key(id, room)); }

void HabitatItemController::Unlock(int id, int room) {
    if (id < 0 || id >= static_cast<int>(items.size())) {
        engine::Log::Warning("No decoration " + std::to_string(id) + " to unlock");
        return;
    }
    engine::PlayerPrefs::SetInt(Key(id, room), 1);
    Show(id, true);
    ++totalUnlockedItems;
}

bool HabitatItemController::GotAllItems() const { return totalUnlockedItems >= static_cast<int>(items.size()); }

int HabitatItemController::GetRandomLockedItem() const {
    const int n = static_cast<int>(items.size());
    if (n == 0) return 0;
    // Scans upward from a random id, then again from 0. With 5 items, only id 1 locked and r = 3,
    // ids 3 and 4 are passed over and the second loop returns 1.
    const int r = engine::Random::Range(0, n);
    engine::Log::Info("Rand " + std::to_string(r));
    for (int id = r; id < n; ++id)
        if (!IsUnlocked(id, 0)) return id;
    engine::Log::Info("Da la vuelta buscando desde 0");
    for (int id = 0; id < n; ++id)
        if (!IsUnlocked(id, 0)) return id;
    // 0 is also the answer when nothing is locked, so it is a real pick only while GotAllItems is
    // false.
    return 0;
}

std::shared_ptr<engine::Sprite> HabitatItemController::GetSprite(int id, int) const {
    if (id < 0 || id >= static_cast<int>(items.size())) return nullptr;
    const auto* item = items[static_cast<std::size_t>(id)].Get();
    return item && item->mRenderer ? item->mRenderer->sprite : nullptr;
}

} // namespace game
