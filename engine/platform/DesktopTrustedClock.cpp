/*
 * Gives a time that starts from the system clock or the stored floor, whichever is later within
 * the allowed gap, and then grows with an elapsed-time source. The constructor fixes a pair of
 * anchors, and UtcNowLocked adds the elapsed difference to them. The floor is written at the start
 * if it is behind, during reads, and on destruction. The mutex guards the last given and last
 * written times.
 */
#include "engine/platform/DesktopTrustedClock.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <system_error>

namespace engine::platform {
namespace {
DateTime AsUtc(DateTime d) { return DateTime::SpecifyKind(d, DateTimeKind::Utc); }

// Nanoseconds divided by 100 give TimeSpan ticks: one second is 1,000,000,000 ns, or 10,000,000
// ticks.
TimeSpan SteadyElapsed() {
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    return TimeSpan(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100);
}
} // namespace

DesktopTrustedClock::DesktopTrustedClock(std::filesystem::path stateFile, ElapsedSource elapsed)
    : DesktopTrustedClock(std::move(stateFile), std::move(elapsed), std::nullopt) {}

DesktopTrustedClock::DesktopTrustedClock()
    : DesktopTrustedClock(Application::persistentDataPath() / kStateFileName, {}, std::nullopt) {}

DesktopTrustedClock::DesktopTrustedClock(std::filesystem::path stateFile, ElapsedSource elapsed,
                                         std::optional<DateTime> start)
    : stateFile_(std::move(stateFile)), elapsed_(elapsed ? std::move(elapsed) : ElapsedSource(SteadyElapsed)) {
    DateTime wall = AsUtc(start ? start->ToUniversalTime() : DateTime::UtcNow());
    if (!stateFile_.empty()) floor_ = ReadFloor(stateFile_);
    if (floor_ && *floor_ - wall > kMaxAheadOfSystem) {
        // No run ever gives a time this far past the system clock: the floor came from a clock
        // set far ahead (the year 9999, say) or a damaged file, and keeping it would pin the
        // game there for good.
        Log::Warning("Trusted clock: the stored trusted time " + floor_->ToString("yyyy-MM-dd HH:mm") +
                     " is too far ahead of the system time; starting anew from the system time");
        floor_.reset();
    } else if (floor_ && *floor_ > wall) {
        Log::Warning("Trusted clock: the system time is behind the last trusted time; keeping the latter");
        wall = *floor_;
    }
    anchorUtc_ = wall;
    // Taken once the wall time is settled; later readings count only as differences from this one,
    // so the source's origin does not matter.
    anchorElapsed_ = elapsed_();
    lastGiven_ = wall;
    // Without a floor this is the minimum value, so the check below writes the file at once, also
    // replacing a floor just dropped. A kept floor equal to the start needs no write.
    lastWritten_ = floor_.value_or(DateTime::MinValue());
    std::lock_guard lock(mutex_);
    if (!stateFile_.empty() && wall > lastWritten_) WriteLocked(wall);
}

DesktopTrustedClock::~DesktopTrustedClock() { Persist(); }

std::shared_ptr<DesktopTrustedClock> DesktopTrustedClock::FollowSimulatedTime(DateTime startUtc,
                                                                              std::function<double()> secondsSource) {
    ElapsedSource elapsed = [source = std::move(secondsSource)] { return TimeSpan::FromSeconds(source()); };
    return std::shared_ptr<DesktopTrustedClock>(
        new DesktopTrustedClock({}, std::move(elapsed), AsUtc(startUtc.ToUniversalTime())));
}

// The caller must hold mutex_, which is not recursive. Example: anchors 12:00:00 and 50 s with a
// reading of 80 s give 12:00:30, and if 12:00:00 was the last time written, the file is written
// again.
DateTime DesktopTrustedClock::UtcNowLocked() {
    DateTime now = AsUtc(anchorUtc_ + (elapsed_() - anchorElapsed_));
    if (now < lastGiven_) now = lastGiven_; // a source that steps back must not move the clock back
    lastGiven_ = now;
    if (!stateFile_.empty() && now - lastWritten_ >= kPersistEvery) WriteLocked(now);
    return now;
}

DateTime DesktopTrustedClock::UtcNow() {
    std::lock_guard lock(mutex_);
    return UtcNowLocked();
}

DateTime DesktopTrustedClock::Now() {
    // The lock is released before the conversion, which works on a copy. The offset is asked for
    // that very instant, so it can differ between summer and winter.
    DateTime utc = UtcNow();
    return DateTime::SpecifyKind(utc + DateTime::LocalOffsetAt(utc), DateTimeKind::Local);
}

void DesktopTrustedClock::Persist() {
    std::lock_guard lock(mutex_);
    if (stateFile_.empty()) return;
    DateTime now = UtcNowLocked();
    if (now > lastWritten_) WriteLocked(now);
}

std::optional<DateTime> DesktopTrustedClock::ReadFloor(const std::filesystem::path& file) {
    std::ifstream in(file);
    // A missing file, as on a first run, gives no floor and no warning.
    if (!in) return std::nullopt;
    std::string text;
    std::getline(in, text);
    try {
        std::size_t used = 0;
        long long ticks = std::stoll(text, &used);
        // Trailing characters make the whole line invalid: "123abc" uses 3 of 6 characters. Text
        // that is no number, or too large for long long, makes stoll throw and ends in the same
        // warning.
        if (used == text.size() && ticks >= DateTime::MinTicks && ticks <= DateTime::MaxTicks)
            return DateTime(static_cast<std::int64_t>(ticks), DateTimeKind::Utc);
    } catch (const std::exception&) {}
    Log::Warning("Trusted clock: ignoring an unreadable state file " + file.string());
    return std::nullopt;
}

void DesktopTrustedClock::WriteLocked(DateTime utc) {
    // Written aside and renamed, so a crash never leaves a half-written floor.
    auto temp = stateFile_;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << utc.Ticks() << '\n';
        out.flush();
        if (!out) {
            Log::Warning("Trusted clock: could not write " + temp.string());
            return;
        }
    }
    std::error_code ec;
    // The inner scope has closed the stream by now, so the rename moves a finished file.
    std::filesystem::rename(temp, stateFile_, ec);
    if (ec) {
        Log::Warning("Trusted clock: could not replace " + stateFile_.string() + ": " + ec.message());
        return;
    }
    // Advanced only after a successful rename, so after a failure the next read past the interval
    // tries again.
    lastWritten_ = utc;
}

} // namespace engine::platform
