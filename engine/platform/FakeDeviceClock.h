#pragma once
// Device clock for tests: stands still until Set or Advance moves it; the UTC offset can be
// fixed so local-time tests do not depend on the machine's zone.
#include "engine/platform/IDeviceClock.h"
#include "engine/platform/ManualClock.h"

namespace engine::platform {

class FakeDeviceClock : public IDeviceClock {
public:
    DateTime Now() override { return clock_.Now(); }
    DateTime UtcNow() override { return clock_.UtcNow(); }
    TimeSpan UtcOffset() override { return clock_.UtcOffset(); }

    void Set(DateTime time) { clock_.Set(time); }
    void Advance(TimeSpan span) { clock_.Advance(span); }
    void SetUtcOffset(std::optional<TimeSpan> offset) { clock_.SetUtcOffset(offset); }

private:
    ManualClock clock_;
};

} // namespace engine::platform
