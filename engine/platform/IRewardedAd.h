#pragma once
// One rewarded-video ad unit: load, ask whether it is ready, show. Its signals arrive on the
// main thread; `closed` and `rewarded` may come in either order.
#include "engine/core/Event.h"
#include "engine/platform/ImpressionData.h"

#include <string>

namespace engine::platform {

class IRewardedAd {
public:
    virtual ~IRewardedAd() = default;
    virtual const std::string& adUnitId() const = 0;
    virtual void Load() = 0;
    virtual bool IsReady() = 0;
    // Without an ad ready, `displayFailed` is raised instead.
    virtual void Show(const std::string& placement = {}) = 0;

    Event<> closed;
    Event<> rewarded;
    Event<std::string> displayFailed;
    Event<ImpressionData> impressionDataReady;
};

} // namespace engine::platform
