#pragma once
// The trusted clock on a desktop. The wall time is read once, when the clock is made, and from
// then on advanced by a monotonic clock, so changing the system time during a run changes
// nothing. The latest time it gave is kept in a file of the data folder, and a later run never
// starts below it (winding the system clock back between runs gains nothing), unless the stored
// time is implausibly far ahead (kMaxAheadOfSystem), which is logged and dropped.
#include "engine/platform/ITrustedClock.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace engine::platform {

class DesktopTrustedClock : public ITrustedClock {
public:
    // Time elapsed since any fixed origin; must never go back.
    using ElapsedSource = std::function<TimeSpan()>;
    static constexpr const char* kStateFileName = "trusted-clock";
    // How far the clock may run past the stored floor before the floor is written again.
    static constexpr TimeSpan kPersistEvery = TimeSpan(0, 0, 30);
    // A stored time further than this past the system clock is treated as damaged and the clock
    // starts anew from the system time: winding the clock back is caught within a year, while a
    // clock once set to a far year cannot pin the game there.
    static constexpr TimeSpan kMaxAheadOfSystem = TimeSpan(366, 0, 0, 0);

    // `stateFile` empty: nothing is read or written. `elapsed` empty: the steady clock.
    explicit DesktopTrustedClock(std::filesystem::path stateFile, ElapsedSource elapsed = {});
    // The default of a run: the state file in Application::persistentDataPath().
    DesktopTrustedClock();
    ~DesktopTrustedClock() override;
    DesktopTrustedClock(const DesktopTrustedClock&) = delete;
    DesktopTrustedClock& operator=(const DesktopTrustedClock&) = delete;

    // For a headless run on simulated frames: starts at `startUtc` and advances by the seconds
    // `secondsSource` reports (e.g. the simulated time since start-up). It is not real time, so it
    // neither reads nor writes the state file.
    static std::shared_ptr<DesktopTrustedClock> FollowSimulatedTime(DateTime startUtc,
                                                                    std::function<double()> secondsSource);

    DateTime Now() override;
    DateTime UtcNow() override;
    bool IsAvailable() override { return true; }

    // Writes the current time as the floor for later runs (also done on destruction).
    void Persist();
    // The floor read from the state file when the clock was made, if any.
    std::optional<DateTime> persistedFloor() const { return floor_; }

private:
    DesktopTrustedClock(std::filesystem::path stateFile, ElapsedSource elapsed, std::optional<DateTime> start);
    DateTime UtcNowLocked();
    void WriteLocked(DateTime utc);
    static std::optional<DateTime> ReadFloor(const std::filesystem::path& file);

    std::mutex mutex_;
    std::filesystem::path stateFile_;
    ElapsedSource elapsed_;
    DateTime anchorUtc_;
    TimeSpan anchorElapsed_;
    DateTime lastGiven_;
    DateTime lastWritten_;
    std::optional<DateTime> floor_;
};

} // namespace engine::platform
