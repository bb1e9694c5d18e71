/*
 * Counts frames through a subscription to the loop's frame-start event and keeps the longest gap
 * between two starts. The last frame has no later start to close it, so longestMs() measures it up
 * to the moment of the call.
 */
#include "app/FrameTimer.h"

#include "engine/core/Log.h"
#include "engine/core/Loop.h"

#include <algorithm>
#include <cstdio>

namespace app {

FrameTimer::FrameTimer() {
    started_ = engine::Loop::frameStarted.Subscribe([this] {
        const Clock::time_point now = Clock::now();
        // The first start has no earlier one to measure from.
        if (frames_ > 0) longest_ = std::max(longest_, now - frameStart_);
        frameStart_ = now;
        ++frames_;
    });
}

double FrameTimer::longestMs() const {
    Clock::duration longest = longest_;
    if (frames_ > 0) longest = std::max(longest, Clock::now() - frameStart_);
    return std::chrono::duration<double, std::milli>(longest).count();
}

FrameTimer::~FrameTimer() {
    started_.Reset();
    char line[96];
    std::snprintf(line, sizeof line, "Frames: %d, the longest %.2f ms", frames_, longestMs());
    engine::Log::Debug(line);
}

} // namespace app
