/*
 * Runs the frame loop: each Step advances time, then calls the registered phases, hooks, routines
 * and optional backend in a fixed order. The loop's own state sits in one static object that a
 * process reset restores, while phases and hooks are kept apart and outlast it. Quitting takes two
 * flags: a request may come at any time, but is acted on only at the end of a frame, and that ends
 * Run.
 */
#include "engine/core/Loop.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SimulatedFrameClock.h"
#include "engine/core/Time.h"

namespace engine {

Event<> Loop::frameStarted;

namespace {

struct LoopState {
    std::unique_ptr<FrameClock> clock = std::make_unique<SimulatedFrameClock>();
    LoopBackend* backend = nullptr;
    bool quitRequested = false;
    bool quitSent = false;
    bool inFrame = false;
};

LoopPhases& Phases() {
    static LoopPhases phases;
    return phases;
}

// A phase left null is skipped, so the loop also runs with no world attached.
template <typename... A>
void RunPhase(void (*phase)(A...), A... args) {
    if (phase) phase(args...);
}

LoopState& S() {
    static LoopState s;
    return s;
}

// A function-local static, like the other two hook events, so that a subscriber in another file's
// static initialisation finds it already built.
Event<>& PreUpdateHooks() {
    static Event<> e;
    return e;
}

Event<>& PostFixedStepHooks() {
    static Event<> e;
    return e;
}

Event<>& PreRenderHooks() {
    static Event<> e;
    return e;
}

ProcessResetRegistration reset{"engine.Loop", [] {
                                   auto& s = S();
                                   s.clock = std::make_unique<SimulatedFrameClock>();
                                   s.backend = nullptr;
                                   s.quitRequested = false;
                                   s.quitSent = false;
                                   s.inFrame = false;
                               }};

// Clears the flag in its destructor, so inFrame() is also right after an exception leaves Step.
struct FrameFlag {
    FrameFlag() { S().inFrame = true; }
    ~FrameFlag() { S().inFrame = false; }
};

} // namespace

void Loop::Step() {
    auto& s = S();
    FrameFlag flag;
    Time::BeginFrame(s.clock->BeginFrame());
    frameStarted.Invoke();
    RunPhase(Phases().processSceneOperations);

    if (s.backend) s.backend->PollEvents();
    PreUpdateHooks().Invoke();

    // Runs zero or more times a frame, depending on how much scaled time has built up. The
    // routines and hooks belong inside the loop because they follow each fixed step, not each
    // frame.
    while (Time::TakeFixedStep()) {
        RunPhase(Phases().fixedUpdate);
        RoutineScheduler::RunFixedStep();
        PostFixedStepHooks().Invoke();
    }
    Time::EndFixedSteps();

    RunPhase(Phases().start);
    RunPhase(Phases().update);
    RoutineScheduler::RunFrame();
    RunPhase(Phases().lateUpdate);

    // After lateUpdate and before rendering, so what queued tasks change is seen in this frame's
    // image.
    MainThreadQueue::Drain();

    PreRenderHooks().Invoke();
    if (s.backend) s.backend->Render();
    RoutineScheduler::RunEndOfFrame();

    RunPhase(Phases().deferredDestruction);

    // Tested last, so a request made anywhere earlier in the frame is honoured in it. quitSent is
    // set before the phase runs and stays set until a reset, so the quit phase goes out once even
    // if Step is called again.
    if (s.quitRequested && !s.quitSent) {
        s.quitSent = true;
        RunPhase(Phases().quit);
    }
}

// A negative maxFrames means no limit, and 0 runs nothing. Once quit has gone out, further calls
// return 0 at once.
int Loop::Run(int maxFrames) {
    int frames = 0;
    while (!S().quitSent && (maxFrames < 0 || frames < maxFrames)) {
        Step();
        ++frames;
    }
    return frames;
}

void Loop::RequestQuit() { S().quitRequested = true; }
bool Loop::quitRequested() { return S().quitRequested; }
bool Loop::hasQuit() { return S().quitSent; }
void Loop::NotifyPause(bool paused) { RunPhase(Phases().pause, paused); }
void Loop::NotifyFocus(bool focused) { RunPhase(Phases().focus, focused); }
void Loop::SetPhases(const LoopPhases& phases) { Phases() = phases; }

void Loop::SetClock(std::unique_ptr<FrameClock> clock) {
    // A null clock is ignored, since Step and clock() dereference the pointer unchecked.
    if (clock) S().clock = std::move(clock);
}
FrameClock& Loop::clock() { return *S().clock; }
void Loop::SetBackend(LoopBackend* backend) { S().backend = backend; }
LoopBackend* Loop::backend() { return S().backend; }

Subscription Loop::AddPreUpdateHook(std::function<void()> hook) { return PreUpdateHooks().Subscribe(std::move(hook)); }
Subscription Loop::AddPostFixedStepHook(std::function<void()> hook) {
    return PostFixedStepHooks().Subscribe(std::move(hook));
}

Subscription Loop::AddPreRenderHook(std::function<void()> hook) { return PreRenderHooks().Subscribe(std::move(hook)); }

bool Loop::inFrame() { return S().inFrame; }

} // namespace engine
