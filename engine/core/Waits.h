#pragma once
// What a routine can wait for. Each is a small value to `co_await` inside a function returning
// engine::Routine. Timing rules (all checked in the routine phase after Update unless noted):
// - WaitForSeconds(s): resumes on the first later frame where the scaled game time elapsed since
//   the frame the wait began, compared at float precision, is >= s. So s <= 0 lasts one frame,
//   and at 60 frames a second a 1 s wait begun in frame n resumes in frame n + 60.
// - WaitForSecondsRealtime(s), Delay(ms): the same against the loop clock's real time
//   (unaffected by timeScale).
// - NextFrame: the routine phase of the next frame (the engine's "yield return null").
// - WaitForFixedUpdate: after the FixedUpdate of the next fixed step.
// - WaitForEndOfFrame: after render in this frame (next frame if begun after render).
// - WaitUntil / WaitWhile: the predicate is first checked in the next frame, then every frame.
#include "engine/core/Routine.h"

#include <chrono>
#include <functional>

namespace engine {

namespace detail {
void BeginWaitSeconds(Routine::Handle h, float seconds, bool realtime);
void BeginWaitNextFrame(Routine::Handle h);
void BeginWaitFixedStep(Routine::Handle h);
void BeginWaitEndOfFrame(Routine::Handle h);
void BeginWaitPredicate(Routine::Handle h, std::function<bool()> predicate, bool resumeWhen);

struct AlwaysSuspend {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
} // namespace detail

struct WaitForSeconds : detail::AlwaysSuspend {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const { detail::BeginWaitSeconds(h, seconds, false); }
};

struct WaitForSecondsRealtime : detail::AlwaysSuspend {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const { detail::BeginWaitSeconds(h, seconds, true); }
};

struct NextFrame : detail::AlwaysSuspend {
    void await_suspend(Routine::Handle h) const { detail::BeginWaitNextFrame(h); }
};

struct WaitForFixedUpdate : detail::AlwaysSuspend {
    void await_suspend(Routine::Handle h) const { detail::BeginWaitFixedStep(h); }
};

struct WaitForEndOfFrame : detail::AlwaysSuspend {
    void await_suspend(Routine::Handle h) const { detail::BeginWaitEndOfFrame(h); }
};

struct WaitUntil : detail::AlwaysSuspend {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(Routine::Handle h) const { detail::BeginWaitPredicate(h, predicate, true); }
};

struct WaitWhile : detail::AlwaysSuspend {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(Routine::Handle h) const { detail::BeginWaitPredicate(h, predicate, false); }
};

// The awaitable-task delay: real time measured by the loop's clock (never sleeps the thread).
struct Delay : detail::AlwaysSuspend {
    std::chrono::milliseconds duration;
    explicit Delay(std::chrono::milliseconds ms) : duration(ms) {}
    void await_suspend(Routine::Handle h) const {
        detail::BeginWaitSeconds(h, static_cast<float>(duration.count()) / 1000.f, true);
    }
};

// `co_await Other()` inside a routine: runs Other as a separate routine with the same owner and
// waits for it (like `co_await StartCoroutine(Other())`).
struct RoutineAwaiter {
    Routine routine;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
inline RoutineAwaiter operator co_await(Routine&& r) { return RoutineAwaiter{std::move(r)}; }

} // namespace engine
