#pragma once
// A clock that adds exactly one frame period (1/60 s by default) at each frame and stands still
// in between, so headless runs and tests are repeatable and run faster than real time.
#include "engine/core/FrameClock.h"

#include <cstdint>

namespace engine {

class SimulatedFrameClock final : public FrameClock {
public:
    explicit SimulatedFrameClock(double framesPerSecond = 60.0) : fps_(framesPerSecond) {}
    double BeginFrame() override {
        ++frames_;
        return 1.0 / fps_;
    }
    // Computed from the frame count, not summed, so it does not drift.
    double Now() const override { return static_cast<double>(frames_) / fps_; }

private:
    double fps_;
    std::int64_t frames_ = 0;
};

} // namespace engine
