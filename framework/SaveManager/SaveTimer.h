#pragma once
// The one-shot timer behind the save debounce. Its expiry may come on any thread and must only
// hand work to the main thread. Tests replace it to fire the expiry themselves.
#include <chrono>
#include <functional>

namespace fw {

class SaveTimer {
public:
    virtual ~SaveTimer() = default;
    // (Re)starts: a running wait is dropped; `expired` is called once `delay` has passed.
    virtual void Start(std::chrono::milliseconds delay, std::function<void()> expired) = 0;
    virtual void Stop() = 0;
};

} // namespace fw
