#pragma once
// The registry of phone services. Each accessor gives the service in use: the desktop one unless
// something was set. Set...(nullptr) and a process reset go back to the desktop defaults, which
// are made on first use. Tests call UseFakes() to put a scriptable fake behind every service.
// The accessors may be called from any thread; the setters belong to start-up and tests.
#include "engine/platform/FakeDeviceClock.h"
#include "engine/platform/FakeTrustedClock.h"
#include "engine/platform/IDeviceClock.h"
#include "engine/platform/ITrustedClock.h"

#include <memory>

namespace engine::platform {

class Platform {
public:
    static std::shared_ptr<ITrustedClock> trustedClock();
    static std::shared_ptr<IDeviceClock> deviceClock();

    static void SetTrustedClock(std::shared_ptr<ITrustedClock> clock);
    static void SetDeviceClock(std::shared_ptr<IDeviceClock> clock);

    struct Fakes {
        std::shared_ptr<FakeTrustedClock> trustedClock;
        std::shared_ptr<FakeDeviceClock> deviceClock;
    };
    // Installs a new fake behind every service and returns them.
    static Fakes UseFakes();
    // Back to the desktop defaults (what a process reset does).
    static void UseDefaults();
};

} // namespace engine::platform
