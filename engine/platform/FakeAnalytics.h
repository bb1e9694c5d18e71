/*
 * Keeps analytics switches in plain fields that setters write and getters read, so a test can
 * preset or inspect them directly. CustomEvent stores its input and returns a preset result,
 * without consulting the switches.
 */
#pragma once
// Analytics for tests: switches are fields; events are recorded; `answer` is what CustomEvent
// returns.
#include "engine/platform/IAnalytics.h"

#include <utility>
#include <vector>

namespace engine::platform {

class FakeAnalytics : public IAnalytics {
public:
    // Tracking starts out on and unlimited, so a test sees an opt-out as a change.
    bool initializeOnStartup = true;
    bool isEnabled = true;
    bool deviceStats = true;
    bool performance = true;
    bool limit = false;
    AnalyticsResult answer = AnalyticsResult::Ok;
    std::vector<std::pair<std::string, Json>> events;

    void SetInitializeOnStartup(bool on) override { initializeOnStartup = on; }
    void SetEnabled(bool on) override { isEnabled = on; }
    bool enabled() override { return isEnabled; }
    void SetDeviceStatsEnabled(bool on) override { deviceStats = on; }
    bool deviceStatsEnabled() override { return deviceStats; }
    void SetPerformanceReporting(bool on) override { performance = on; }
    bool performanceReporting() override { return performance; }
    void SetLimitUserTracking(bool on) override { limit = on; }
    bool limitUserTracking() override { return limit; }
    AnalyticsResult CustomEvent(const std::string& name, const Json& values = {}) override {
        // Stored whatever `answer` is, so an event that gets an error result still appears here.
        events.emplace_back(name, values);
        return answer;
    }
};

} // namespace engine::platform
