/*
 * Answers the store manager's success event with particle flights and a one-time analytics event;
 * purchases are not credited here. The page must be active when the event arrives for either to
 * happen. Separately, the gem-to-coin exchange does change the inventory.
 */
#include "game/Store/StoreUI.h"

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"

#include "game/Currency/Inventory.h"
#include "game/Particles/ParticleManager.h"
#include "game/Store/QuenStoreManager.h"
#include "game/Store/StorePayouts.h"
#include "game/Store/StoreProduct.h"
#include "game/Time/DateEvents.h"
#include "game/UI/UiWorldPoint.h"

#include <cmath>

namespace game {

using engine::PlayerPrefs;
using engine::platform::Platform;

void StoreUI::Start() {
    completed_ = QuenStore::QuenStoreManager::successCall().Subscribe(
        [this](const engine::platform::Product& product) { PurchaseCompleted(product); });
}

std::string StoreUI::PurchaseType(int index) {
    if (index <= 2) return "Normal";
    if (index <= 6) return "Special Deal";
    return "Other";
}

// NeverDate stands for a missing entry, so only the first call writes and later calls keep the
// stored date.
void StoreUI::EnsureFirstLogin() {
    if (DateEvents::GetDate(firstLoginKey) == DateEvents::NeverDate())
        DateEvents::UpdateDatePair(firstLoginKey, Platform::trustedClock()->Now());
}

void StoreUI::PurchaseCompleted(const engine::platform::Product& product) {
    engine::Log::Warning("HEY; IAP's REWARDS ARE RANDOM!!!");
    if (!gameObject()->activeInHierarchy()) return;
    const int index = QuenStore::QuenStoreManager::GetIndexWithID(product);
    if (!PlayerPrefs::HasKey(firstPurchaseKey)) {
        // Marked before the event is sent, so later purchases do not report again.
        PlayerPrefs::SetInt(firstPurchaseKey, 1);
        const double days = (Platform::trustedClock()->Now() - DateEvents::GetDate(firstLoginKey)).TotalDays();
        engine::Json values = engine::Json::object();
        // Whole days, rounded down: 2.9 days reports 2. EnsureFirstLogin must have run earlier, or
        // the count starts at NeverDate in 2010.
        values["DaysAfterFirstLogin"] = static_cast<int>(std::floor(days));
        values["Type"] = PurchaseType(index);
        values["Index"] = index;
        Platform::analytics()->CustomEvent("FirstPurchase", values);
    }
    // An unknown index gives an empty payout with flights off. Index 3 pays 150 gems and 3000
    // coins, so it starts two streams.
    const StorePayout payout = StorePayouts::ForIndex(index);
    if (!payout.flights) return;
    if (payout.gems > 0) CallGemReward(payout.gems);
    if (payout.coins > 0) CallCoinReward(payout.coins);
}

void StoreUI::CallGemReward(int value) { ShowFlights(value, true); }
void StoreUI::CallCoinReward(int value) { ShowFlights(value, false); }

void StoreUI::ShowFlights(int value, bool gems) {
    if (value < ParticleManager::paymentFlights) return;
    auto* particles = ParticleManager::instance.Get();
    if (!particles) return;
    engine::Vector3 origin{};
    // Without a live button the flights start at the zero point.
    if (auto* caller = lastCaller.Get()) origin = UiWorldPoint(caller->transform());
    if (!gems) origin.z = -5.f;
    // The number of flights is fixed; the value only decides above whether they are shown.
    particles->SpawnBunch(ParticleManager::paymentFlights, origin,
                          particles->SpriteAt(gems ? ParticleManager::gemSprite : ParticleManager::coinSprite),
                          eParticleTarget::coins, engine::Color::white(), ParticleManager::bunchDelay, nullptr,
                          nullptr);
}

void StoreUI::TransformGemsToCoins(engine::Transform*) {
    // The coins depend on the gem being taken first; a refused payment adds nothing.
    if (Inventory::PurchaseWithGems(1)) Inventory::AddCoins(gemsToCoins);
}

} // namespace game
