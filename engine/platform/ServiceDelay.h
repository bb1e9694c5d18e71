#pragma once
// How the desktop services wait ("ready a moment after a load", the ad's countdown): a function
// that runs `task` on the main thread after `seconds`. The default waits in real time through
// MainThreadQueue; a headless run on simulated frames can install one that counts game time.
#include <functional>

namespace engine::platform {

using ServiceDelay = std::function<void(double seconds, std::function<void()> task)>;

// Real time, delivered through MainThreadQueue (so nothing runs before the loop drains it).
ServiceDelay RealTimeDelay();

} // namespace engine::platform
