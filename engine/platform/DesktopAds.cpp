/*
 * Runs the ad service on a desktop with delays. The constructor fills one settings object with a
 * delay and a pause hook, using defaults for empty ones, and every rewarded ad made here shares
 * it. Init reports success through initSuccess once the delay has run.
 */
#include "engine/platform/DesktopAds.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/DesktopRewardedAd.h"

namespace engine::platform {

DesktopAds::DesktopAds(ServiceDelay delay, PauseHook pause) : settings_(std::make_shared<Settings>()) {
    settings_->delay = delay ? std::move(delay) : LoopTimeDelay();
    settings_->pause = std::move(pause);
    if (!settings_->pause) {
        // The phone service freezes game time while its ad is up, and gives back the old scale.
        settings_->pause = [saved = std::make_shared<float>(1.0f)](bool paused) {
            // Pauses must come in pairs with resumes: a second pause in a row would save the scale
            // 0.
            if (paused) {
                *saved = Time::timeScale();
                Time::SetTimeScale(0.0f);
            } else {
                Time::SetTimeScale(*saved);
            }
        };
    }
}

void DesktopAds::SetMetaData(const std::string& key, const std::string& value) { metaData_.emplace_back(key, value); }

void DesktopAds::Init(const std::string& appKey) {
    if (initStarted_) return;
    initStarted_ = true;
    Log::Info(appKey.empty() ? "Ads: initialising without an app key" : "Ads: initialising");
    settings_->delay(kLoadSeconds, [this, alive = std::weak_ptr<bool>(alive_)] {
        // The callback can outlive this object, so it checks the weak pointer before touching a
        // member.
        if (alive.expired()) return;
        // Set before the event, so listeners already find it true.
        initialized_ = true;
        initSuccess.Invoke();
    });
}

void DesktopAds::ValidateIntegration() { Log::Info("Ads: desktop stand-in, integration complete"); }

std::shared_ptr<IRewardedAd> DesktopAds::CreateRewardedAd(const std::string& adUnitId) {
    return std::make_shared<DesktopRewardedAd>(adUnitId, settings_);
}

} // namespace engine::platform
