#pragma once
// The ad-mediation service: privacy metadata and flags (all set before Init), initialisation
// with the app key, the integration check, and rewarded ads. Main thread only; signals arrive on
// the main thread.
#include "engine/core/Event.h"
#include "engine/platform/IRewardedAd.h"

#include <memory>
#include <string>

namespace engine::platform {

class IAds {
public:
    virtual ~IAds() = default;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetChildDirected(bool childDirected) = 0;
    // Pause the game (time scale and sound) while an ad shows.
    virtual void SetPauseGame(bool pause) = 0;
    virtual void Init(const std::string& appKey) = 0;
    virtual bool IsInitialized() = 0;
    virtual void ValidateIntegration() = 0;
    virtual std::shared_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;

    Event<> initSuccess;
};

} // namespace engine::platform
