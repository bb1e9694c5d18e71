#pragma once
// The kind of device, numbered as the phone engine numbers it.
namespace engine {

enum class DeviceType { Unknown = 0, Handheld = 1, Console = 2, Desktop = 3 };

} // namespace engine
