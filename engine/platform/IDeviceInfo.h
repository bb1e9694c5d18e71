#pragma once
// Facts about the device the game reports (support mail, the QA service, the splash).
#include "engine/core/SystemLanguage.h"

#include <string>

namespace engine::platform {

class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;
    // Stable across runs; never kept in the preference store.
    virtual std::string uniqueIdentifier() = 0;
    virtual std::string model() = 0;
    virtual std::string name() = 0;
    virtual std::string operatingSystem() = 0;
    // 0..1, or -1 when unknown.
    virtual float batteryLevel() = 0;
    // Megabytes.
    virtual int memorySize() = 0;
    virtual int screenWidth() = 0;
    virtual int screenHeight() = 0;
    virtual int refreshRate() = 0;
    virtual SystemLanguage systemLanguage() = 0;
};

} // namespace engine::platform
