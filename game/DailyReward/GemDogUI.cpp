/*
 * Runs the window around one sale slot and keeps its progress in PlayerPrefs: the current sale
 * index, the gauge fill and the number of decorations shown. Awake subscribes to the slot's events
 * and draws the saved state. A successful use of the slot then advances the sale, fills the gauge
 * and redraws, while a lack of money closes the window. OnEnable refreshes the slot and clears the
 * daily badge.
 */
#include "game/DailyReward/GemDogUI.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"

#include "game/Audio/AudioManager.h"
#include "game/DailyReward/GemDogManager.h"
#include "game/DailyReward/SellSlot.h"
#include "game/Time/DateEvents.h"

#include <algorithm>

namespace game {

using engine::PlayerPrefs;
using engine::platform::Platform;

void GemDogUI::Awake() {
    if (auto* s = slot.Get()) {
        slotSubs_.push_back(s->OnExchanged.Subscribe([this](SellSlot* used) { SlotUsed(used); }));
        slotSubs_.push_back(s->OnNoMoney.Subscribe([this](SellSlot* used) { OpenGamaStore(used); }));
    }
    SetStoreItems();
    DrawStore();
}

void GemDogUI::OnEnable() {
    if (auto* manager = GemDogManager::instance.Get()) manager->CheckGemDogTimes();
    if (auto* s = slot.Get()) s->DrawData();
    CheckSpecialDeals();
    if (auto* badge = dailyNotification.Get()) badge->SetActive(false);
    PlayerPrefs::SetInt(GemDogManager::notifiedKey, 0);
}

// A stored index outside the list reads as 0, but the stored value is not rewritten. A stored 0
// with an empty list gives no warning.
int GemDogUI::CurrentSaleID() const {
    const int stored = PlayerPrefs::GetInt(currentSaleKey);
    if (stored < 0 || stored >= static_cast<int>(SaleProducts.size())) {
        if (stored != 0)
            engine::Log::Warning("GemDogUI: stored sale " + std::to_string(stored) + " is out of range; using 0");
        return 0;
    }
    return stored;
}

void GemDogUI::SetCurrentSaleID(int value) {
    // With an empty list the last index still comes out as 0, which keeps the clamp range valid.
    // At the last sale, a further use stays on it.
    const int last = std::max(0, static_cast<int>(SaleProducts.size()) - 1);
    PlayerPrefs::SetInt(currentSaleKey, std::clamp(value, 0, last));
}

void GemDogUI::ResetSales() {
    if (auto* s = slot.Get()) s->ResetCostValue();
    DateEvents::UpdateDatePair(salesDateKey, Platform::trustedClock()->Now());
    PlayerPrefs::SetInt(dailySlotKey, engine::Random::Range(0, std::max(1, static_cast<int>(dailySlots.size()))));
    SetCurrentSaleID(0);
}

void GemDogUI::DrawStore() {
    auto* s = slot.Get();
    if (!s || SaleProducts.empty()) return;
    s->SetData(SaleProducts[static_cast<std::size_t>(CurrentSaleID())]);
    DrawGauge();
}

void GemDogUI::SlotUsed(SellSlot*) {
    // A use dates the sales 365 days ahead, at rewardHour, whereas ResetSales stamps the current
    // moment.
    const engine::DateTime later = Platform::trustedClock()->Now().AddDays(365);
    DateEvents::UpdateDatePair(salesDateKey, later.Date().AddHours(GemDogManager::rewardHour));
    SetCurrentSaleID(CurrentSaleID() + 1);
    StoreItemsPlusOne();
    DrawStore();
}

void GemDogUI::StoreItemsPlusOne() {
    // Five uses of 0.2 bring the fill to 1: item n is shown, the count goes up and the fill
    // restarts at 0. Once no item is left, the stored fill keeps growing past 1 and DrawGauge caps
    // what is drawn.
    float fill = PlayerPrefs::GetFloat(fillKey) + fillStep;
    const int n = PlayerPrefs::GetInt(storeItemsKey);
    if (fill >= 1.f && n >= 0 && n < static_cast<int>(storeItems.size())) {
        if (auto* item = storeItems[static_cast<std::size_t>(n)].Get()) item->SetActive(true);
        if (auto* audio = AudioManager::instance.Get()) audio->PlaySound(eSoundClips::monedas);
        PlayerPrefs::SetInt(storeItemsKey, n + 1);
        fill = 0.f;
    }
    PlayerPrefs::SetFloat(fillKey, fill);
    DrawGauge();
}

void GemDogUI::SetStoreItems() {
    const int shown = PlayerPrefs::GetInt(storeItemsKey);
    for (std::size_t i = 0; i < storeItems.size(); ++i)
        if (auto* item = storeItems[i].Get()) item->SetActive(static_cast<int>(i) < shown);
}

void GemDogUI::DrawGauge() {
    if (auto* g = gauge.Get()) g->fillAmount = std::clamp(PlayerPrefs::GetFloat(fillKey), 0.f, 1.f);
}

void GemDogUI::OpenGamaStore(SellSlot*) { gameObject()->SetActive(false); }

void GemDogUI::CheckSpecialDeals() {
    const engine::DateTime deal = DateEvents::GetDate(dealNotificationKey);
    // NeverDate counts as no deal; otherwise the window opens once the stored time has passed.
    if (deal != DateEvents::NeverDate() && deal < Platform::trustedClock()->Now())
        if (auto* window = SpecialDealsWindow.Get()) window->SetActive(true);
}

int GemDogUI::GetSaleAtPosition(int position) {
    switch (position) {
    case 0: return PlayerPrefs::GetInt(dailySlotKey);
    case 2: return PlayerPrefs::GetInt(secondSlotKey);
    case 3: return PlayerPrefs::GetInt(thirdSlotKey);
    default: return 3;
    }
}

} // namespace game
