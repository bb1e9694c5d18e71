#pragma once
// The steady clock, for the window. With a target rate, BeginFrame sleeps until the next frame
// is due so the loop is paced (60 frames a second by default).
#include "engine/core/FrameClock.h"

#include <chrono>

namespace engine {

class RealFrameClock final : public FrameClock {
public:
    // targetFramesPerSecond <= 0: no pacing.
    explicit RealFrameClock(double targetFramesPerSecond = 60.0);
    double BeginFrame() override;
    double Now() const override;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_;
    Clock::time_point lastFrame_;
    Clock::duration period_{};
};

} // namespace engine
