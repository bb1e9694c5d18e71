/*
 * Shows and changes the hat stored for one slot. EquipHatID takes the hat being placed from
 * HatMarket, clears it from the market's other slots, stores it here, and then redraws the slot
 * and redresses the pet. The shared instance is the way HatMarket reaches this slot.
 */
#include "game/Markets/HatsEquipedSlot.h"

#include "engine/core/ProcessReset.h"

#include "game/Markets/HatMarket.h"
#include "game/Markets/HatsDataManager.h"

namespace game {
namespace {

engine::ProcessResetRegistration reset{"HatsEquipedSlot", [] { HatsEquipedSlot::instance = nullptr; }};

// The value an old slot keeps when its hat moves to another slot.
constexpr int kMovedAway = -1;

} // namespace

// The slot enabled last becomes the instance, replacing any earlier one.
void HatsEquipedSlot::OnEnable() {
    instance = this;
    DrawHat();
}

void HatsEquipedSlot::OnDestroy() {
    // Only the current instance clears the handle, so destroying an older slot leaves a newer one
    // registered.
    if (instance.Get() == this) instance = nullptr;
}

void HatsEquipedSlot::DrawHat() {
    const int hat = HatsDataManager::GetCurrentHat(id);
    // Both "no hat" values, -99 and -1, fall outside the range and hide the picture and the cross.
    const bool worn = hat >= 0 && hat < HatsDataManager::TotalHats;
    if (auto* image = HatRenderer.Get()) {
        image->SetEnabled(worn);
        if (worn) image->sprite = HatsDataManager::GetSprite(hat);
    }
    if (crossToUnequip) crossToUnequip->SetActive(worn);
}

void HatsEquipedSlot::EquipHatID() {
    const int hat = HatMarket::Dropped();
    if (hat < 0 || !HatsDataManager::isHatUnlocked(hat)) return;
    if (auto* market = HatMarket::instance.Get()) {
        for (const auto& s : market->MenuSlots) {
            HatsEquipedSlot* other = s.Get();
            if (!other || other == this || HatsDataManager::GetCurrentHat(other->id) != hat) continue;
            HatsDataManager::SetCurrentHat(other->id, kMovedAway);
            other->DrawHat();
        }
    }
    HatsDataManager::SetCurrentHat(id, hat);
    DrawHat();
    // Runs after the store is written, since the pet's skin reads the hat from there.
    RedressPet();
}

void HatsEquipedSlot::RedressPet() {
    if (redressPet) redressPet();
}

} // namespace game
