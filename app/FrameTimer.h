#pragma once
// Times the frames of one run from frame start to frame start, so a slow frame on the way (a
// start-up stall, say) shows up: the run logs its frame count and its longest frame at debug
// level (MIRELOT_LOG_DEBUG=1) when it ends.
#include "engine/core/Event.h"

#include <chrono>

namespace app {

class FrameTimer {
public:
    FrameTimer();
    ~FrameTimer(); // logs the count and the longest frame
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;

    int frames() const { return frames_; }
    // The longest frame so far in milliseconds, the one under way counted up to now.
    double longestMs() const;

private:
    using Clock = std::chrono::steady_clock;
    engine::Subscription started_;
    Clock::time_point frameStart_{};
    Clock::duration longest_{};
    int frames_ = 0;
};

} // namespace app
