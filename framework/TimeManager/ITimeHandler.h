#pragma once
// Receives a callback when a scheduled time is up (on the timer's worker thread); it must hand
// the callback to the main thread.
#include <functional>

namespace fw {

class ITimeHandler {
public:
    virtual ~ITimeHandler() = default;
    virtual void OnTimeUp(std::function<void()> callback) = 0;
};

} // namespace fw
