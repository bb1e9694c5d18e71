#pragma once
// The device clock on a desktop: the wall clock behind DateTime::Now(), so a headless run that
// replaces DateTime's clock source moves this clock too.
#include "engine/platform/IDeviceClock.h"

namespace engine::platform {

class DesktopDeviceClock : public IDeviceClock {
public:
    DateTime Now() override { return DateTime::Now(); }
    DateTime UtcNow() override { return DateTime::UtcNow(); }
    TimeSpan UtcOffset() override { return DateTime::LocalOffsetAt(DateTime::UtcNow()); }
};

} // namespace engine::platform
