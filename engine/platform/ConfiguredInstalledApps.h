#pragma once
// The installed-app check of a desktop (and of tests): a package is installed only when it was
// configured so; every question is recorded.
#include "engine/platform/IInstalledApps.h"

#include <mutex>
#include <set>
#include <vector>

namespace engine::platform {

class ConfiguredInstalledApps : public IInstalledApps {
public:
    ConfiguredInstalledApps() = default;
    explicit ConfiguredInstalledApps(std::set<std::string> installed) : installed_(std::move(installed)) {}

    bool IsInstalled(const std::string& packageId) override {
        std::lock_guard lock(mutex_);
        asked_.push_back(packageId);
        return installed_.count(packageId) > 0;
    }
    void SetInstalled(const std::string& packageId, bool installed) {
        std::lock_guard lock(mutex_);
        if (installed)
            installed_.insert(packageId);
        else
            installed_.erase(packageId);
    }
    std::vector<std::string> asked() const {
        std::lock_guard lock(mutex_);
        return asked_;
    }

private:
    mutable std::mutex mutex_;
    std::set<std::string> installed_;
    std::vector<std::string> asked_;
};

} // namespace engine::platform
