#pragma once
// The attribution-analytics service: start, stop and resume all tracking, custom events with
// attributes, purchases and ad revenue. Main thread only.
#include "engine/json/Json.h"

#include <string>

namespace engine::platform {

struct AttributionPurchase {
    std::string productId;
    std::string transactionId;
    std::string currency;
    double price = 0;
    std::string receipt;
};

struct AttributionAdRevenue {
    std::string adPlatform;
    std::string currency;
    double revenue = 0;
    std::string adUnitId;
    std::string adUnitName;
    std::string impressionId;
    std::string networkName;
    std::string placementName;
    std::string adType;
};

class IAttribution {
public:
    virtual ~IAttribution() = default;
    // The key and secret are settings; implementations never log or store them.
    virtual void Initialize(const std::string& apiKey, const std::string& secret) = 0;
    virtual bool IsInitialized() = 0;
    virtual void StopAllTracking() = 0;
    virtual void ResumeAllTracking() = 0;
    virtual bool IsAllTrackingStopped() = 0;
    // `attributes`: an object of text keys and any values (may be null).
    virtual void Event(const std::string& name, const Json& attributes = {}) = 0;
    virtual void InAppPurchase(const AttributionPurchase& purchase, const Json& attributes = {}) = 0;
    virtual void AdRevenue(const AttributionAdRevenue& revenue) = 0;
};

} // namespace engine::platform
