/*
 * Keeps the state of one ad unit in flags, so that an ad counts as ready only while it is loaded
 * and not being shown.
 */
#pragma once
// A rewarded ad unit of the desktop ad service (see DesktopAds).
#include "engine/platform/DesktopAds.h"
#include "engine/platform/IRewardedAd.h"

namespace engine::platform {

// Must be owned by a shared_ptr before shared_from_this() is used, which otherwise throws
// std::bad_weak_ptr.
class DesktopRewardedAd : public IRewardedAd, public std::enable_shared_from_this<DesktopRewardedAd> {
public:
    DesktopRewardedAd(std::string adUnitId, std::shared_ptr<DesktopAds::Settings> settings);

    const std::string& adUnitId() const override { return adUnitId_; }
    void Load() override;
    bool IsReady() override { return ready_ && !showing_; }
    void Show(const std::string& placement = {}) override;

private:
    std::string adUnitId_;
    std::shared_ptr<DesktopAds::Settings> settings_;
    bool loading_ = false;
    bool ready_ = false;
    bool showing_ = false;
    int shows_ = 0;
};

} // namespace engine::platform
