#pragma once
// The source of frame durations for the loop: simulated in tests and headless runs, the steady
// clock in the window.
namespace engine {

class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Called once at the start of every frame; returns the real seconds since the previous
    // frame began (the first call returns the time since the clock was made).
    virtual double BeginFrame() = 0;
    // Real seconds since the clock was made, as of now.
    virtual double Now() const = 0;
};

} // namespace engine
