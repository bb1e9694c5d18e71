#pragma once
// Facts about the machine: model, name, system, memory, processors, battery, and the device's
// unique id. The id comes from a replaceable provider; by default it is a random UUID kept in the
// file "device-id" of the data folder (never in the preference store).
#include "engine/core/DeviceType.h"

#include <functional>
#include <string>

namespace engine {

class SystemInfo {
public:
    static std::string deviceModel();
    static std::string deviceName();
    static std::string operatingSystem();
    // Physical memory in megabytes.
    static int systemMemorySize();
    static int processorCount();
    // 0..1, or -1 when the machine has no battery we can read.
    static float batteryLevel();
    static DeviceType deviceType();

    static std::string deviceUniqueIdentifier();
    static void SetDeviceIdProvider(std::function<std::string()> provider);
};

} // namespace engine
