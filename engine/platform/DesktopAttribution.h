#pragma once
// Attribution on a desktop: every call is logged (never the keys); while tracking is stopped,
// events are dropped as the service would.
#include "engine/platform/IAttribution.h"

namespace engine::platform {

class DesktopAttribution : public IAttribution {
public:
    void Initialize(const std::string& apiKey, const std::string& secret) override;
    bool IsInitialized() override { return initialized_; }
    void StopAllTracking() override;
    void ResumeAllTracking() override;
    bool IsAllTrackingStopped() override { return stopped_; }
    void Event(const std::string& name, const Json& attributes = {}) override;
    void InAppPurchase(const AttributionPurchase& purchase, const Json& attributes = {}) override;
    void AdRevenue(const AttributionAdRevenue& revenue) override;

private:
    bool initialized_ = false;
    bool stopped_ = false;
};

} // namespace engine::platform
