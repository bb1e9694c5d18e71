#pragma once
// A clock the player cannot wind forward or back by changing the device's time: need timers,
// chests, cool-downs and the daily reward read it. Safe to call from any thread.
#include "engine/core/DateTime.h"

namespace engine::platform {

class ITrustedClock {
public:
    virtual ~ITrustedClock() = default;
    // Local time (Kind Local).
    virtual DateTime Now() = 0;
    // UTC (Kind Utc).
    virtual DateTime UtcNow() = 0;
    // False while the service has no trusted time to give (on a phone: before it synced).
    virtual bool IsAvailable() = 0;
};

} // namespace engine::platform
