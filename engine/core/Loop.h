#pragma once
// The main loop. Step() runs one frame, in this order:
//  0. the clock advances Time; frameStarted fires; pending scene loads and unloads are carried
//     out (a scene loaded this frame has had Awake/OnEnable before anything below);
//  1. backend events, then the pre-update hooks (input);
//  2. fixed steps while the accumulator holds fixedDeltaTime of scaled time: FixedUpdate, the
//     routines waiting for a fixed step, then the post-fixed-step hooks (physics triggers);
//  3. Start of components not yet started, Update, routines waiting frames, seconds or
//     predicates, LateUpdate;
//  4. MainThreadQueue::Drain();
//  5. the pre-render hooks (interface layout), backend render, then routines waiting for the
//     end of the frame;
//  6. deferred destruction; then, if quit was requested, OnApplicationQuit to everyone.
#include "engine/core/Event.h"
#include "engine/core/FrameClock.h"
#include "engine/core/LoopBackend.h"
#include "engine/core/LoopPhases.h"

#include <functional>
#include <memory>

namespace engine {

class Loop {
public:
    static void Step();
    // Runs frames until quit was requested (and its frame ended) or maxFrames ran (-1: no limit).
    // Returns the number of frames run.
    static int Run(int maxFrames = -1);

    // Asks to quit: OnApplicationQuit goes out at the end of the current (or next) frame, then
    // Run returns.
    static void RequestQuit();
    static bool quitRequested();
    // True once OnApplicationQuit went out.
    static bool hasQuit();

    // Application notices to all active and enabled behaviours (window minimise, focus).
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);

    // The world's part of each frame; the scene module sets it when it is linked.
    static void SetPhases(const LoopPhases& phases);

    // The clock (simulated by default and after a process reset).
    static void SetClock(std::unique_ptr<FrameClock> clock);
    static FrameClock& clock();
    // Not owned; null for headless runs.
    static void SetBackend(LoopBackend* backend);
    static LoopBackend* backend();

    // Hooks run in subscription order; they survive process resets (engine layers add theirs
    // once) and go away when the returned subscription dies.
    [[nodiscard]] static Subscription AddPreUpdateHook(std::function<void()> hook);
    [[nodiscard]] static Subscription AddPostFixedStepHook(std::function<void()> hook);
    [[nodiscard]] static Subscription AddPreRenderHook(std::function<void()> hook);

    // Fires at the start of every frame, right after Time advanced.
    static Event<> frameStarted;

    static bool inFrame();
};

} // namespace engine
