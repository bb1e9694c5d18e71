#pragma once
// Whether another app (by package identifier) is installed on the device.
#include <string>

namespace engine::platform {

class IInstalledApps {
public:
    virtual ~IInstalledApps() = default;
    virtual bool IsInstalled(const std::string& packageId) = 0;
};

} // namespace engine::platform
