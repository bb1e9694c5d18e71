/*
 * Stores one UTC instant and works out local time on request, so a new offset shifts Now but
 * leaves UtcNow alone. The mutex is not recursive, so OffsetAt takes no lock and relies on its
 * caller's.
 */
#include "engine/platform/ManualClock.h"

namespace engine::platform {

DateTime ManualClock::DefaultStart() { return DateTime(2025, 1, 1, 12, 0, 0, DateTimeKind::Utc); }

ManualClock::ManualClock() : utc_(DefaultStart()) {}

TimeSpan ManualClock::OffsetAt(DateTime utc) const { return offset_ ? *offset_ : DateTime::LocalOffsetAt(utc); }

void ManualClock::Set(DateTime time) {
    std::lock_guard lock(mutex_);
    if (time.Kind() == DateTimeKind::Utc) {
        utc_ = time;
        return;
    }
    if (offset_) {
        // Local is UTC plus offset: 15:00 at +3 hours is stored as 12:00 UTC.
        utc_ = DateTime::SpecifyKind(time - *offset_, DateTimeKind::Utc);
    } else {
        // Marked Local first, so an Unspecified time is converted from the process zone as well.
        utc_ = DateTime::SpecifyKind(DateTime::SpecifyKind(time, DateTimeKind::Local).ToUniversalTime(),
                                     DateTimeKind::Utc);
    }
}

void ManualClock::Advance(TimeSpan span) {
    std::lock_guard lock(mutex_);
    utc_ = DateTime::SpecifyKind(utc_ + span, DateTimeKind::Utc);
}

void ManualClock::SetUtcOffset(std::optional<TimeSpan> offset) {
    std::lock_guard lock(mutex_);
    offset_ = offset;
}

DateTime ManualClock::UtcNow() const {
    std::lock_guard lock(mutex_);
    return utc_;
}

DateTime ManualClock::Now() const {
    std::lock_guard lock(mutex_);
    return DateTime::SpecifyKind(utc_ + OffsetAt(utc_), DateTimeKind::Local);
}

TimeSpan ManualClock::UtcOffset() const {
    std::lock_guard lock(mutex_);
    return OffsetAt(utc_);
}

} // namespace engine::platform
