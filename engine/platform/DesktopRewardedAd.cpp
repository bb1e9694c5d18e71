/*
 * Runs the life of one rewarded ad: Load makes it ready after a delay, and Show uses that up and
 * raises events as the overlay reports back. Pending callbacks hold the ad weakly, so dropping it
 * silences its events without cancelling the overlay. This relies on weak_from_this, so the ad
 * must be owned by a shared_ptr or no callback will find it.
 */
#include "engine/platform/DesktopRewardedAd.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/Platform.h"

namespace engine::platform {

DesktopRewardedAd::DesktopRewardedAd(std::string adUnitId, std::shared_ptr<DesktopAds::Settings> settings)
    : adUnitId_(std::move(adUnitId)), settings_(std::move(settings)) {}

void DesktopRewardedAd::Load() {
    // Repeated calls do not start a second load.
    if (loading_ || ready_) return;
    loading_ = true;
    settings_->delay(DesktopAds::kLoadSeconds, [weak = weak_from_this()] {
        if (auto self = weak.lock()) {
            self->loading_ = false;
            self->ready_ = true;
        }
    });
}

void DesktopRewardedAd::Show(const std::string& placement) {
    std::weak_ptr<DesktopRewardedAd> weak = weak_from_this();
    if (!IsReady()) {
        MainThreadQueue::Post([weak] {
            if (auto self = weak.lock()) self->displayFailed.Invoke(std::string("No ads to show"));
        });
        return;
    }
    // One load serves one show; Load must be called again for the next.
    ready_ = false;
    showing_ = true;
    // Remembered for the close callback, so the game is resumed only if this show paused it, even
    // if the setting changes meanwhile.
    bool paused = settings_->pauseGame && settings_->pause;
    if (paused) settings_->pause(true);

    ImpressionData impression;
    impression.instanceId = "0";
    impression.instanceName = "Desktop";
    // The count is raised first: unit "coins" with shows_ at 3 gives "coins-4".
    impression.auctionId = adUnitId_ + "-" + std::to_string(++shows_);
    impression.adNetwork = "desktop";
    impression.placement = placement.empty() ? "DefaultRewardedVideo" : placement;
    impression.adFormat = "rewarded_video";
    MainThreadQueue::Post([weak, impression] {
        if (auto self = weak.lock()) self->impressionDataReady.Invoke(impression);
    });

    AdOverlay overlay{adUnitId_, impression.placement, DesktopAds::kCountdownSeconds};
    // The close callback shares ownership of the settings, so it can resume the game even after
    // the ad is gone.
    auto settings = settings_;
    Platform::overlays()->ShowRewardedAd(
        overlay,
        [weak] {
            if (auto self = weak.lock()) self->rewarded.Invoke();
        },
        [weak, settings, paused] {
            if (paused) settings->pause(false);
            if (auto self = weak.lock()) {
                // Cleared before closed is raised, so a handler already sees the ad as no longer
                // showing.
                self->showing_ = false;
                self->closed.Invoke();
            }
        });
}

} // namespace engine::platform
