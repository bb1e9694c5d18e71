#pragma once
// Device facts on a desktop: SystemInfo (the UUID file of the data folder, uname, memory,
// battery), Screen and Application. The window layer reports the display's refresh rate.
#include "engine/platform/IDeviceInfo.h"

#include <atomic>

namespace engine::platform {

class DesktopDeviceInfo : public IDeviceInfo {
public:
    std::string uniqueIdentifier() override;
    std::string model() override;
    std::string name() override;
    std::string operatingSystem() override;
    float batteryLevel() override;
    int memorySize() override;
    int screenWidth() override;
    int screenHeight() override;
    int refreshRate() override { return refreshRate_; }
    SystemLanguage systemLanguage() override;

    void SetRefreshRate(int hz) { refreshRate_ = hz; }

private:
    std::atomic<int> refreshRate_{60};
};

} // namespace engine::platform
