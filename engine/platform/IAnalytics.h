#pragma once
// The engine's own analytics: its switches and custom events with a name and values.
// Main thread only.
#include "engine/json/Json.h"

#include <string>

namespace engine::platform {

enum class AnalyticsResult { Ok, NotInitialized, AnalyticsDisabled, InvalidData };

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void SetInitializeOnStartup(bool on) = 0;
    virtual void SetEnabled(bool on) = 0;
    virtual bool enabled() = 0;
    virtual void SetDeviceStatsEnabled(bool on) = 0;
    virtual bool deviceStatsEnabled() = 0;
    virtual void SetPerformanceReporting(bool on) = 0;
    virtual bool performanceReporting() = 0;
    virtual void SetLimitUserTracking(bool on) = 0;
    virtual bool limitUserTracking() = 0;
    // `values`: an object of names and values, or null.
    virtual AnalyticsResult CustomEvent(const std::string& name, const Json& values = {}) = 0;
};

} // namespace engine::platform
