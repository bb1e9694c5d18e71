#pragma once
// The device's own clock, which the player may set to anything. Safe to call from any thread.
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

namespace engine::platform {

class IDeviceClock {
public:
    virtual ~IDeviceClock() = default;
    // Local time (Kind Local).
    virtual DateTime Now() = 0;
    // UTC (Kind Utc).
    virtual DateTime UtcNow() = 0;
    // Local minus UTC at this moment.
    virtual TimeSpan UtcOffset() = 0;
};

} // namespace engine::platform
