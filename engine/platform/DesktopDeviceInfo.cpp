/*
 * Forwards each query to the engine's SystemInfo, Screen or Application and keeps no copy, so
 * every call asks again. The refresh rate is the exception: the class holds it in an atomic that
 * starts at 60 and changes through SetRefreshRate, here without any forwarding.
 */
#include "engine/platform/DesktopDeviceInfo.h"

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/SystemInfo.h"

namespace engine::platform {

std::string DesktopDeviceInfo::uniqueIdentifier() { return SystemInfo::deviceUniqueIdentifier(); }
std::string DesktopDeviceInfo::model() { return SystemInfo::deviceModel(); }
std::string DesktopDeviceInfo::name() { return SystemInfo::deviceName(); }
std::string DesktopDeviceInfo::operatingSystem() { return SystemInfo::operatingSystem(); }
float DesktopDeviceInfo::batteryLevel() { return SystemInfo::batteryLevel(); }
int DesktopDeviceInfo::memorySize() { return SystemInfo::systemMemorySize(); }
int DesktopDeviceInfo::screenWidth() { return Screen::width(); }
int DesktopDeviceInfo::screenHeight() { return Screen::height(); }
SystemLanguage DesktopDeviceInfo::systemLanguage() { return Application::systemLanguage(); }

} // namespace engine::platform
