/*
 * Hands time questions to a ManualClock but keeps availability as a separate flag: Now and UtcNow
 * go on answering after SetAvailable(false), so a caller has to ask IsAvailable itself.
 */
#pragma once
// Trusted clock for tests: stands still until Set or Advance moves it.
#include "engine/platform/ITrustedClock.h"
#include "engine/platform/ManualClock.h"

#include <atomic>

namespace engine::platform {

class FakeTrustedClock : public ITrustedClock {
public:
    DateTime Now() override { return clock_.Now(); }
    DateTime UtcNow() override { return clock_.UtcNow(); }
    bool IsAvailable() override { return available_; }

    void Set(DateTime time) { clock_.Set(time); }
    void Advance(TimeSpan span) { clock_.Advance(span); }
    void SetUtcOffset(std::optional<TimeSpan> offset) { clock_.SetUtcOffset(offset); }
    void SetAvailable(bool available) { available_ = available; }

private:
    ManualClock clock_;
    // Atomic because the mutex inside ManualClock does not cover it.
    std::atomic<bool> available_{true};
};

} // namespace engine::platform
