#pragma once
// Analytics on a desktop: custom events go, one JSON object a line, to "analytics.jsonl" in the
// data folder while analytics is enabled; with it off they are refused.
#include "engine/platform/IAnalytics.h"

#include <filesystem>

namespace engine::platform {

class DesktopAnalytics : public IAnalytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    // `file` empty: the file in Application::persistentDataPath(), found on first write.
    explicit DesktopAnalytics(std::filesystem::path file = {}) : file_(std::move(file)) {}

    void SetInitializeOnStartup(bool on) override { initializeOnStartup_ = on; }
    void SetEnabled(bool on) override { enabled_ = on; }
    bool enabled() override { return enabled_; }
    void SetDeviceStatsEnabled(bool on) override { deviceStats_ = on; }
    bool deviceStatsEnabled() override { return deviceStats_; }
    void SetPerformanceReporting(bool on) override { performance_ = on; }
    bool performanceReporting() override { return performance_; }
    void SetLimitUserTracking(bool on) override { limit_ = on; }
    bool limitUserTracking() override { return limit_; }
    AnalyticsResult CustomEvent(const std::string& name, const Json& values = {}) override;

    bool initializeOnStartup() const { return initializeOnStartup_; }

private:
    std::filesystem::path file_;
    bool initializeOnStartup_ = true;
    bool enabled_ = true;
    bool deviceStats_ = true;
    bool performance_ = true;
    bool limit_ = false;
};

} // namespace engine::platform
