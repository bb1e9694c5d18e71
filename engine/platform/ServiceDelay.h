#pragma once
// How the desktop services wait ("ready a moment after a load", the ad's countdown): a function
// that runs `task` on the main thread after `seconds`. The default counts the loop clock's
// unscaled time, so a headless run on simulated frames waits in game frames and an ad that froze
// the time scale still counts down.
#include <functional>

namespace engine::platform {

using ServiceDelay = std::function<void(double seconds, std::function<void()> task)>;

// The loop clock's unscaled time (a detached routine): the default.
ServiceDelay LoopTimeDelay();
// Wall-clock time, delivered through MainThreadQueue (for code driven without the loop).
ServiceDelay RealTimeDelay();

} // namespace engine::platform
