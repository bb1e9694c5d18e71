/*
 * Returns device facts from fields that a test may change at any time, since each getter reads its
 * field anew on every call.
 */
#pragma once
// Device facts for tests: plain fields the test sets.
#include "engine/platform/IDeviceInfo.h"

namespace engine::platform {

class FakeDeviceInfo : public IDeviceInfo {
public:
    // A fixed value, so results that depend on the identifier repeat from run to run.
    std::string id = "00000000-0000-4000-8000-000000000000";
    std::string deviceModel = "Test Model";
    std::string deviceName = "test-device";
    std::string os = "Linux Test";
    float battery = -1.0f;
    int memoryMb = 4096;
    // With the height below this makes an upright 9:16 screen, as 540 / 960 = 0.5625.
    int width = 540;
    int height = 960;
    int hz = 60;
    SystemLanguage language = SystemLanguage::English;

    std::string uniqueIdentifier() override { return id; }
    std::string model() override { return deviceModel; }
    std::string name() override { return deviceName; }
    std::string operatingSystem() override { return os; }
    float batteryLevel() override { return battery; }
    int memorySize() override { return memoryMb; }
    int screenWidth() override { return width; }
    int screenHeight() override { return height; }
    int refreshRate() override { return hz; }
    SystemLanguage systemLanguage() override { return language; }
};

} // namespace engine::platform
