/*
 * Keeps the game's clocks in one process-wide state, which the getters read as float or double.
 * Each frame calls BeginFrame once to limit, scale and add the elapsed time, then TakeFixedStep
 * until it returns false, then EndFixedSteps. Fixed-step mode lasts from the first step taken
 * until EndFixedSteps, and in that span time and both delta getters answer with fixed-step values.
 */
#include "engine/core/Time.h"

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/ProcessReset.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

// A float setting kept as the double of its shortest decimal form, so 0.02f is 0.02.
double FromFloat(float v) {
    // to_chars without a precision writes the shortest text that reads back as the same float.
    // Widening 0.02f directly would give about 0.01999999955, an error that grows over many steps.
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    *r.ptr = '\0';
    return std::strtod(buf, nullptr);
}

struct TimeState {
    double time = 0;
    double deltaTime = 0;
    double unscaledTime = 0;
    double unscaledDeltaTime = 0;
    // Clock reading taken in BeginFrame; it stands still for the rest of the frame, unlike
    // realtimeSinceStartup.
    double realtimeAtFrame = 0;
    double fixedDeltaTime = 0.02;
    double fixedTime = 0;
    // Scaled seconds not yet used up by fixed steps; the remainder carries over to the next frame.
    double accumulator = 0;
    double timeScale = 1;
    double maximumDeltaTime = 1.0 / 3.0;
    double levelLoadTime = 0;
    std::int64_t fixedSteps = 0;
    int frameCount = 0;
    bool inFixed = false;
};

TimeState& S() {
    static TimeState s;
    return s;
}

ProcessResetRegistration reset{"engine.Time", [] { S() = TimeState{}; }};

} // namespace

float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() { return S().inFixed ? S().fixedTime : S().time; }
float Time::deltaTime() { return static_cast<float>(S().inFixed ? S().fixedDeltaTime : S().deltaTime); }
float Time::unscaledTime() { return static_cast<float>(S().unscaledTime); }
double Time::unscaledTimeAsDouble() { return S().unscaledTime; }
float Time::unscaledDeltaTime() { return static_cast<float>(S().inFixed ? S().fixedDeltaTime : S().unscaledDeltaTime); }
float Time::fixedDeltaTime() { return static_cast<float>(S().fixedDeltaTime); }
void Time::SetFixedDeltaTime(float seconds) {
    // Written as a negation so NaN is refused too. A step of zero would never drain the
    // accumulator.
    if (!(seconds > 0)) {
        Log::Warning("Time: fixedDeltaTime must be positive; kept " + std::to_string(S().fixedDeltaTime));
        return;
    }
    S().fixedDeltaTime = FromFloat(seconds);
}
float Time::fixedTime() { return static_cast<float>(S().fixedTime); }
float Time::timeScale() { return static_cast<float>(S().timeScale); }
void Time::SetTimeScale(float scale) {
    // NaN fails this test as well and becomes 0.
    if (!(scale >= 0)) {
        Log::Warning("Time: timeScale cannot be negative; set to 0");
        scale = 0;
    }
    S().timeScale = FromFloat(scale);
}
float Time::maximumDeltaTime() { return static_cast<float>(S().maximumDeltaTime); }
void Time::SetMaximumDeltaTime(float seconds) {
    // Zero, negative and NaN values are ignored without a warning.
    if (seconds > 0) S().maximumDeltaTime = FromFloat(seconds);
}
int Time::frameCount() { return S().frameCount; }
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
double Time::realtimeSinceStartupAsDouble() { return Loop::clock().Now(); }
float Time::timeSinceLevelLoad() { return static_cast<float>(timeAsDouble() - S().levelLoadTime); }
bool Time::inFixedTimeStep() { return S().inFixed; }

void Time::BeginFrame(double unscaledDelta) {
    auto& s = S();
    if (unscaledDelta < 0) unscaledDelta = 0;
    // Cut before any clock advances, so unscaled time loses the excess too. With the defaults a 2
    // s hitch adds 1/3 s, which holds 16 whole steps of 0.02 s.
    if (unscaledDelta > s.maximumDeltaTime) unscaledDelta = s.maximumDeltaTime;
    ++s.frameCount;
    s.unscaledDeltaTime = unscaledDelta;
    s.unscaledTime += unscaledDelta;
    s.deltaTime = unscaledDelta * s.timeScale;
    s.time += s.deltaTime;
    // Fed with scaled time, so no new fixed steps build up while timeScale is 0.
    s.accumulator += s.deltaTime;
    s.realtimeAtFrame = Loop::clock().Now();
}

// Example with the defaults at 60 frames per second: frame 1 holds 0.0167 s and takes no step;
// frame 2 holds 0.0333 s, takes one and keeps 0.0133 s.
bool Time::TakeFixedStep() {
    auto& s = S();
    // Compared at float precision, so sums of 1/60 that land an ulp short of a step still take it.
    if (static_cast<float>(s.accumulator) < static_cast<float>(s.fixedDeltaTime)) return false;
    s.accumulator -= s.fixedDeltaTime;
    // The float comparison can admit a step that is a hair short in double; the tiny negative rest
    // is dropped.
    if (s.accumulator < 0) s.accumulator = 0;
    // Advanced before the step's code runs, so the first step reads 0.02 and not 0.
    s.fixedTime += s.fixedDeltaTime;
    ++s.fixedSteps;
    s.inFixed = true;
    return true;
}

void Time::EndFixedSteps() { S().inFixed = false; }
std::int64_t Time::fixedStepCount() { return S().fixedSteps; }
// Marks the frame's time even when called inside a fixed step, where timeAsDouble would give the
// fixed time.
void Time::MarkLevelLoaded() { S().levelLoadTime = S().time; }
double Time::frameTime() { return S().time; }
double Time::frameRealtime() { return S().realtimeAtFrame; }
void Time::Reset() { S() = TimeState{}; }

} // namespace engine
