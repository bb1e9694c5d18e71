/*
 * Runs the golden cat: a resume of the app shows it once its stored date has passed, taps count
 * down its rewards, and it leaves when they run out or the rush ends.
 */
#include "game/Ads/FlyingAd.h"

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"

#include "game/Audio/AudioManager.h"
#include "game/Currency/Inventory.h"
#include "game/Time/DateEvents.h"
#include "game/Time/SongOfTime.h"

namespace game {

void FlyingAd::Awake() {
    resume_ = SongOfTime::OnResume().Subscribe([this](engine::DateTime) { CheckGoldenCatSpawn(); });
}

void FlyingAd::CheckGoldenCatSpawn() {
    const engine::DateTime next = DateEvents::GetDate(GoldenCatKey);
    // No date stored yet: the first check only starts the wait, so a new player meets no cat right
    // away.
    if (next == DateEvents::NeverDate()) {
        ScheduleNextGoldenCat();
        return;
    }
    const bool visible = SceneCatObject && SceneCatObject->activeSelf();
    // A cat already in the tank is left alone, which keeps its remaining count from being
    // refilled.
    if (!visible && next < engine::platform::Platform::trustedClock()->Now()) {
        RewardCount = rewardsPerCat;
        EnableCat();
    }
}

void FlyingAd::ScheduleNextGoldenCat() {
    DateEvents::UpdateDatePair(GoldenCatKey,
                               engine::platform::Platform::trustedClock()->Now().AddHours(hoursBetweenCats));
}

void FlyingAd::EnableCat() {
    OnRush = false;
    if (auto* cat = SceneCatObject.Get()) cat->SetActive(true);
}

void FlyingAd::DisableCat() {
    if (auto* cat = SceneCatObject.Get()) cat->SetActive(false);
}

void FlyingAd::GiveReward() {
    // Only the first tap sets the next date and the deadline: tapped at 100 seconds with a
    // duration of 7, the rush ends after 107. An untapped cat has no deadline and simply waits.
    if (!OnRush) {
        ScheduleNextGoldenCat();
        OnRush = true;
        TapTimeFinish = engine::Time::timeSinceLevelLoad() + GoldenCatDuration;
    }
    if (--RewardCount <= 0) DisableCat();
}

void FlyingAd::GiveSingleReward() {
    Inventory::AddCoins(1);
    if (auto* audio = AudioManager::instance.Get()) audio->PlaySound(eSoundClips::monedas);
}

void FlyingAd::FixedUpdate() {
    if (OnRush && engine::Time::timeSinceLevelLoad() > TapTimeFinish) {
        OnRush = false;
        DisableCat();
    }
}

} // namespace game
