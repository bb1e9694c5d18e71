/*
 * Plugs the hat catalogue and a gem price into the shared market flow and links it to the slot
 * that dresses the pet. Placing a hat goes through HatsEquipedSlot, which stores it and redresses
 * the pet; taking it off starts here, clears the store and then has the slots, the pet and the
 * page redraw.
 */
#include "game/Markets/HatMarket.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"

#include "game/Audio/AudioManager.h"
#include "game/Markets/HatsDataManager.h"
#include "game/Markets/HatsEquipedSlot.h"
#include "game/Markets/PlaceableMarketSlot.h"

namespace game {
namespace {

engine::ProcessResetRegistration reset{"HatMarket", [] { HatMarket::Forget(); }};

const MarketCatalogue kHats{HatsDataManager::TotalHats,           &HatsDataManager::isHatUnlocked,
                            &HatsDataManager::UnlockHat,          &HatsDataManager::LockedHatCount,
                            &HatsDataManager::GetRandomLockedHat, &HatsDataManager::GetSprite};

} // namespace

HatMarket::HatMarket() {
    price = NewHatPrice;
    currency = eCurrencyType::gem;
}

const MarketCatalogue& HatMarket::Catalogue() const { return kHats; }

// No hat is open at first, so the offer holds while 45 of 45 are locked and ends at 44.
bool HatMarket::IsFree() const { return HatsDataManager::LockedHatCount() == HatsDataManager::TotalHats; }

int HatMarket::PageStart() const {
    const int start = Market::PageStart();
    engine::Log::Info("Hat market page start: " + std::to_string(start));
    return start;
}

// Hat slots have their own way of showing nothing; other slot types fall back to the plain empty
// drawing.
void HatMarket::DrawPastEnd(MarketSlot& slot) {
    if (auto* hat = dynamic_cast<HatsMarketSlot*>(&slot))
        hat->DisableHats();
    else
        slot.DrawEmpty();
}

void HatMarket::PlaceAutomatically(PlaceableMarketSlot& slot, bool tapped) {
    // Recorded before EquipHatID, which takes no argument and asks HatMarket for the hat being
    // placed.
    SlotToDrop = &slot;
    auto* hatSlot = HatsEquipedSlot::instance.Get();
    if (!hatSlot) return;
    hatSlot->EquipHatID();
    // The sound belongs to taps only; other placements stay silent here.
    if (tapped) {
        if (auto* audio = AudioManager::instance.Get()) audio->PlaySound(eSoundClips::burbuja1);
    }
}

void HatMarket::UnequipHat() {
    // The store must be cleared first, because DrawHat reads the hat from it and would otherwise
    // show the old one again.
    HatsDataManager::RemoveCurrentHat(0);
    for (const auto& s : MenuSlots)
        if (auto* slot = s.Get()) slot->DrawHat();
    if (auto* slot = HatsEquipedSlot::instance.Get()) slot->RedressPet();
    // Off and on again, so the page redraws too.
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
}

} // namespace game
