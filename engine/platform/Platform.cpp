#include "engine/platform/Platform.h"

#include "engine/core/ProcessReset.h"
#include "engine/platform/DesktopDeviceClock.h"
#include "engine/platform/DesktopTrustedClock.h"
#include "engine/platform/FakeDeviceClock.h"
#include "engine/platform/FakeTrustedClock.h"

#include <mutex>

namespace engine::platform {
namespace {

// One service: the one set, else a desktop default made on first use.
template <class I, class Desktop>
class Slot {
public:
    std::shared_ptr<I> Get() {
        std::lock_guard lock(mutex_);
        if (!current_) current_ = std::make_shared<Desktop>();
        return current_;
    }
    void Set(std::shared_ptr<I> service) {
        std::shared_ptr<I> old;
        {
            std::lock_guard lock(mutex_);
            old = std::move(current_);
            current_ = std::move(service);
        }
        // `old` dies here, outside the lock, in case its destructor reads the registry.
    }

private:
    std::mutex mutex_;
    std::shared_ptr<I> current_;
};

Slot<ITrustedClock, DesktopTrustedClock>& TrustedClockSlot() {
    static Slot<ITrustedClock, DesktopTrustedClock> slot;
    return slot;
}
Slot<IDeviceClock, DesktopDeviceClock>& DeviceClockSlot() {
    static Slot<IDeviceClock, DesktopDeviceClock> slot;
    return slot;
}

ProcessResetRegistration reset{"Platform", [] { Platform::UseDefaults(); }};

} // namespace

std::shared_ptr<ITrustedClock> Platform::trustedClock() { return TrustedClockSlot().Get(); }
std::shared_ptr<IDeviceClock> Platform::deviceClock() { return DeviceClockSlot().Get(); }

void Platform::SetTrustedClock(std::shared_ptr<ITrustedClock> clock) { TrustedClockSlot().Set(std::move(clock)); }
void Platform::SetDeviceClock(std::shared_ptr<IDeviceClock> clock) { DeviceClockSlot().Set(std::move(clock)); }

Platform::Fakes Platform::UseFakes() {
    Fakes fakes;
    fakes.trustedClock = std::make_shared<FakeTrustedClock>();
    fakes.deviceClock = std::make_shared<FakeDeviceClock>();
    SetTrustedClock(fakes.trustedClock);
    SetDeviceClock(fakes.deviceClock);
    return fakes;
}

void Platform::UseDefaults() {
    SetTrustedClock(nullptr);
    SetDeviceClock(nullptr);
}

} // namespace engine::platform
