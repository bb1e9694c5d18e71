/*
 * Runs routines and delayed calls alike as coroutines on RoutineScheduler, with this behaviour as
 * owner. The kRoutines and kInvokes groups keep them apart, so stopping one kind leaves the other
 * running.
 */
#include "engine/scene/MonoBehaviour.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

// fn is taken by value so that the coroutine frame owns it through the wait, after Invoke has
// returned.
Routine InvokeOnce(std::function<void()> fn, float seconds) {
    co_await WaitForSeconds(seconds);
    fn();
}

// Has no end of its own and runs until the scheduler stops it. With delay 2 and period 5 the calls
// come at about 2, 7 and 12 seconds.
Routine InvokeEvery(std::function<void()> fn, float delay, float period) {
    co_await WaitForSeconds(delay);
    for (;;) {
        fn();
        co_await WaitForSeconds(period);
    }
}

} // namespace

Coroutine MonoBehaviour::StartCoroutine(Routine routine) {
    if (!gameObject()->activeInHierarchy()) {
        Log::Warning("Coroutine couldn't be started because the game object '" + name() + "' is inactive");
        return {};
    }
    return RoutineScheduler::Start(std::move(routine), this, RoutineScheduler::kRoutines);
}

void MonoBehaviour::StopCoroutine(const Coroutine& coroutine) { RoutineScheduler::Stop(coroutine); }

void MonoBehaviour::StopAllCoroutines() { RoutineScheduler::StopOwned(this, RoutineScheduler::kRoutines); }

void MonoBehaviour::Invoke(std::function<void()> fn, float seconds) {
    RoutineScheduler::Start(InvokeOnce(std::move(fn), seconds), this, RoutineScheduler::kInvokes);
}

void MonoBehaviour::InvokeRepeating(std::function<void()> fn, float delay, float period) {
    RoutineScheduler::Start(InvokeEvery(std::move(fn), delay, period), this, RoutineScheduler::kInvokes);
}

void MonoBehaviour::CancelInvoke() { RoutineScheduler::StopOwned(this, RoutineScheduler::kInvokes); }

bool MonoBehaviour::IsInvoking() const { return RoutineScheduler::HasOwned(this, RoutineScheduler::kInvokes); }

} // namespace engine
