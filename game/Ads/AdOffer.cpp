/*
 * Decides when a rewarded-ad offer is visible and turns a watched ad into one payment.
 * CheckAdSpawn is meant to be called repeatedly by the subclass; RedeemAd arms a flag and plays
 * the ad, and SpawnReward, called back by the ad, uses the flag up, hides the offer, sets its next
 * date and calls the subclass's Pay.
 */
#include "game/Ads/AdOffer.h"

#include "engine/core/Color.h"
#include "engine/platform/Platform.h"

#include "game/Ads/QuenAds.h"
#include "game/Particles/ParticleManager.h"
#include "game/Time/DateEvents.h"
#include "game/Tutorial/TutorialManager.h"

namespace game {

namespace {
// Independent of the amount paid: a reward of 75 coins still shows ten flights.
constexpr int kShowFlights = 10;
}

bool AdOffer::Visible() const { return rewardedAdObject && rewardedAdObject->activeSelf(); }

void AdOffer::EnableAd(bool value) {
    if (auto* go = rewardedAdObject.Get()) go->SetActive(value);
}

void AdOffer::CheckAdSpawn() {
    // During the main tutorial the offer is left as it is, neither shown nor hidden.
    if (TutorialManager::OnMainTutorial()) return;
    auto* ads = QuenAds::instance();
    if (!ads || !ads->isAdReady() || MustHide()) {
        if (Visible()) EnableAd(false);
        return;
    }
    if (Visible()) return;
    if (DateEvents::GetDate(rewardedAdKey) < engine::platform::Platform::trustedClock()->Now()) EnableAd(true);
}

void AdOffer::RedeemAd() {
    auto* ads = QuenAds::instance();
    if (!ads) return;
    BeforeAd();
    // Armed before the ad is shown, so that a reward reported at once is not dropped.
    awaitingReward_ = true;
    engine::Handle<AdOffer> self(this);
    ads->ShowRewardedVideo(kind_, [self] {
        if (auto* offer = self.Get()) offer->SpawnReward();
    });
}

void AdOffer::SpawnReward() {
    // One payment per tap, however often the service reports the reward.
    if (!awaitingReward_) return;
    awaitingReward_ = false;
    EnableAd(false);
    ScheduleNextAd();
    Pay();
}

void AdOffer::ScheduleNextAd() {
    // The cool-down counts from the reward, not from the tap.
    DateEvents::UpdateDatePair(rewardedAdKey, engine::platform::Platform::trustedClock()->Now() + coolDown_);
}

void AdOffer::FlyCoinsForShow(engine::Vector3 from) const {
    auto* particles = ParticleManager::instance.Get();
    if (!particles) return;
    particles->SpawnBunch(kShowFlights, from, particles->SpriteAt(ParticleManager::coinSprite), eParticleTarget::coins,
                          engine::Color::white(), ParticleManager::bunchDelay, nullptr, nullptr);
}

} // namespace game
