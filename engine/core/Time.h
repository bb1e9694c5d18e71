#pragma once
// The engine's clocks as components read them. The loop advances them once a frame; times are
// kept in double and handed out as float like the engine does (the *AsDouble getters give the
// full precision). Inside FixedUpdate, time() reads fixedTime() and deltaTime() fixedDeltaTime().
#include <cstdint>

namespace engine {

class Time {
public:
    // Scaled game time at the start of this frame (seconds since the process started).
    static float time();
    static double timeAsDouble();
    // Scaled duration of this frame (0 while timeScale is 0).
    static float deltaTime();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float fixedTime();
    static float timeScale();
    // Negative scales are refused (clamped to 0 with a warning).
    static void SetTimeScale(float scale);
    // A longer frame is cut to this (a hitch does not run dozens of fixed steps).
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    // The n-th frame stepped reads n (0 before the first frame).
    static int frameCount();
    // Real seconds since start-up, read from the loop's clock now.
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    // Game seconds since the last scene activation (0 in the frame it was activated).
    static float timeSinceLevelLoad();
    static bool inFixedTimeStep();

    // The frame's values regardless of the fixed-step mode (routine waits measure these):
    // game time and loop-clock real time at the start of this frame, fixed steps taken so far.
    static double frameTime();
    static double frameRealtime();
    static std::int64_t fixedStepCount();

private:
    friend class Loop;
    friend class RoutineScheduler;
    friend class SceneManager;

    static void BeginFrame(double unscaledDelta);
    // Takes one fixed step from the accumulator if it holds one; enters fixed-step mode.
    static bool TakeFixedStep();
    static void EndFixedSteps();
    static void MarkLevelLoaded();
    static void Reset();
};

} // namespace engine
