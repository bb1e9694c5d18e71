/*
 * Times frames on the steady clock: BeginFrame returns the seconds since its previous call, or
 * since construction the first time.
 */
#include "engine/core/RealFrameClock.h"

#include <thread>

namespace engine {

RealFrameClock::RealFrameClock(double targetFramesPerSecond) : start_(Clock::now()), lastFrame_(start_) {
    if (targetFramesPerSecond > 0)
        period_ =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFramesPerSecond));
}

double RealFrameClock::BeginFrame() {
    auto now = Clock::now();
    if (period_.count() > 0 && now - lastFrame_ < period_) {
        std::this_thread::sleep_until(lastFrame_ + period_);
        now = Clock::now();
    }
    double delta = std::chrono::duration<double>(now - lastFrame_).count();
    // Stores the actual wake time, not the due time, so a late frame moves later ones back rather
    // than shortening them.
    lastFrame_ = now;
    return delta;
}

double RealFrameClock::Now() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

} // namespace engine
