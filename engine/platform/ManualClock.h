#pragma once
// A clock that moves only when told to: the shared state of the fake clocks. Local time uses
// a fixed offset when one is set, else the process's local zone. Thread-safe.
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

#include <mutex>
#include <optional>

namespace engine::platform {

class ManualClock {
public:
    // 2025-01-01 12:00 UTC: a fixed start so tests do not depend on the day they run.
    static DateTime DefaultStart();

    ManualClock();

    // A Utc value is taken as UTC; Local and Unspecified as local time.
    void Set(DateTime time);
    void Advance(TimeSpan span);
    // Fixes local time at UTC + offset; nullopt follows the process zone again.
    void SetUtcOffset(std::optional<TimeSpan> offset);

    DateTime UtcNow() const;
    DateTime Now() const;
    TimeSpan UtcOffset() const;

private:
    TimeSpan OffsetAt(DateTime utc) const; // with the mutex held

    mutable std::mutex mutex_;
    DateTime utc_;
    std::optional<TimeSpan> offset_;
};

} // namespace engine::platform
