/*
 * Drives coroutines from one shared list: Start wraps a body in a RoutineTask, appends it and
 * resumes it until it first suspends. A co_await records on the task what it waits for, through
 * the BeginWait functions or an await_suspend. The Run functions each pass over the list and
 * resume the tasks whose wait is due. A task that ends resumes its awaiters at once, while a
 * stopped one only marks them for RunFrame. Nothing here locks, so calls must come from one
 * thread.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

namespace engine {
namespace {

using detail::RoutineTask;
using detail::WaitKind;

struct SchedulerState {
    std::vector<std::shared_ptr<RoutineTask>> tasks; // start order
    int passDepth = 0;
    bool someOver = false; // a task finished or was stopped since the last compaction
};

SchedulerState& S() {
    static SchedulerState s;
    return s;
}

RoutineTask& TaskOf(Routine::Handle h) { return *h.promise().task; }

void DestroyBody(RoutineTask& t) {
    // The handle is cleared before the destroy, so code run by the destructors of the body's
    // locals finds no body to resume or destroy again.
    if (auto body = std::exchange(t.body, nullptr)) body.destroy();
}

void MarkAwaitersReady(RoutineTask& t) {
    for (auto& w : t.awaiters) {
        // The child test skips an awaiter that has been stopped or has since moved on to another
        // wait.
        if (auto a = w.lock(); a && !a->over() && a->wait == WaitKind::Child && a->child == &t) {
            a->wait = WaitKind::Ready;
            a->child = nullptr;
        }
    }
    t.awaiters.clear();
}

void Resume(const std::shared_ptr<RoutineTask>& keep);

void ResumeAwaiters(RoutineTask& t) {
    // Resuming runs game code, so the list is moved out first and each awaiter is checked again
    // just before its turn: an earlier one may have stopped it.
    auto awaiters = std::move(t.awaiters);
    t.awaiters.clear();
    for (auto& w : awaiters) {
        auto a = w.lock();
        if (a && !a->over() && a->wait == WaitKind::Child && a->child == &t) {
            a->child = nullptr;
            Resume(a);
        }
    }
}

void Resume(const std::shared_ptr<RoutineTask>& keep) {
    RoutineTask& t = *keep;
    // A running body must not be resumed again, since resuming a coroutine that is not suspended
    // is undefined behaviour.
    if (t.over() || !t.body || t.running) return;
    t.wait = WaitKind::None;
    t.running = true;
    t.body.resume();
    t.running = false;
    // Stop leaves a running body alone because only a suspended coroutine may be destroyed, so
    // that happens here. The awaiters need nothing more, as Stop has already marked them Ready. An
    // exception from a body stopped this way is not logged.
    if (t.stopped) {
        DestroyBody(t);
        return;
    }
    if (!t.body.done()) return;
    if (auto error = t.body.promise().error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Error(std::string("Routine stopped by an exception: ") + e.what());
        } catch (...) {
            Log::Error("Routine stopped by an exception");
        }
    }
    // A body that threw ends like any other: once the error is logged, its awaiters carry on and
    // do not see the exception.
    t.finished = true;
    S().someOver = true;
    DestroyBody(t);
    ResumeAwaiters(t);
}

void Compact() {
    auto& s = S();
    if (s.passDepth != 0 || !s.someOver) return;
    std::erase_if(s.tasks, [](const std::shared_ptr<RoutineTask>& t) { return t->over() && !t->running; });
    // One stopped from inside its own body is still running: it goes at a later pass.
    s.someOver = std::any_of(s.tasks.begin(), s.tasks.end(), [](const auto& t) { return t->over(); });
}

// Resumes, in start order, the tasks that were present when the pass began and whose wait is due.
template <typename Due>
void Pass(Due due) {
    auto& s = S();
    ++s.passDepth;
    // The count is fixed here, so routines started during the pass are not visited; Start has
    // already run them to their first wait.
    std::size_t n = s.tasks.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineTask& task = *s.tasks[i];
        if (task.over() || task.running) continue;
        // Only a predicate runs game code while it is tested; the other waits are plain tests,
        // and a task holds a reference (an atomic count) only when it is resumed.
        if (task.wait != WaitKind::Predicate) {
            // The copy matters: a resumed body may start routines and reallocate the list, which
            // would leave a reference to the element dangling.
            if (due(task)) Resume(std::shared_ptr<RoutineTask>(s.tasks[i]));
            continue;
        }
        auto t = s.tasks[i];
        bool ready = false;
        try {
            ready = due(*t);
        } catch (const std::exception& e) {
            Log::Error(std::string("Routine wait condition threw; routine stopped: ") + e.what());
            RoutineScheduler::Stop(Coroutine(t));
        } catch (...) {
            Log::Error("Routine wait condition threw; routine stopped");
            RoutineScheduler::Stop(Coroutine(t));
        }
        if (ready) Resume(t);
    }
    --s.passDepth;
    Compact();
}

// Float precision: elapsed time summed from 1/60 s frames lands exactly on whole waits.
bool Elapsed(double now, const RoutineTask& t) { return static_cast<float>(now - t.start) >= t.seconds; }

ProcessResetRegistration reset{"engine.RoutineScheduler", [] { RoutineScheduler::Reset(); }};

} // namespace

namespace detail {

void BeginWaitSeconds(Routine::Handle h, float seconds, bool realtime) {
    auto& t = TaskOf(h);
    t.wait = realtime ? WaitKind::RealSeconds : WaitKind::GameSeconds;
    t.start = realtime ? Time::frameRealtime() : Time::frameTime();
    t.seconds = seconds;
    t.startFrame = Time::frameCount();
}

void BeginWaitNextFrame(Routine::Handle h) {
    auto& t = TaskOf(h);
    t.wait = WaitKind::NextFrame;
    t.startFrame = Time::frameCount();
}

void BeginWaitFixedStep(Routine::Handle h) {
    auto& t = TaskOf(h);
    t.wait = WaitKind::FixedStep;
    // Due once the count has passed this value: with 5 recorded, RunFixedStep resumes the task
    // when it reads 6 or more.
    t.fixedStep = Time::fixedStepCount();
}

// No frame number is kept, so a wait begun earlier in a frame is due at that same frame's
// RunEndOfFrame.
void BeginWaitEndOfFrame(Routine::Handle h) { TaskOf(h).wait = WaitKind::EndOfFrame; }

void BeginWaitPredicate(Routine::Handle h, std::function<bool()> predicate, bool resumeWhen) {
    auto& t = TaskOf(h);
    t.wait = WaitKind::Predicate;
    t.predicate = std::move(predicate);
    t.resumeWhen = resumeWhen;
    t.startFrame = Time::frameCount();
}

} // namespace detail

void Coroutine::await_suspend(Routine::Handle awaiting) const {
    auto& parent = TaskOf(awaiting);
    auto child = task_.lock();
    parent.wait = WaitKind::Child;
    parent.child = child.get();
    child->awaiters.push_back(parent.self);
}

bool RoutineAwaiter::await_suspend(Routine::Handle h) {
    auto& parent = TaskOf(h);
    // The child takes the parent's owner and group, so a StopOwned that matches the parent matches
    // the child too.
    Coroutine child = RoutineScheduler::Start(std::move(routine), parent.owner, parent.group);
    // Returning false from await_suspend continues the parent immediately, so a child that never
    // waits costs it no frame.
    if (!child.isRunning()) return false; // ended synchronously: carry on
    child.await_suspend(h);
    return true;
}

Coroutine RoutineScheduler::Start(Routine routine, const void* owner, int group) {
    auto body = routine.Release();
    if (!body) return {};
    auto task = std::make_shared<RoutineTask>();
    task->body = body;
    task->owner = owner;
    task->group = group;
    task->self = task;
    // Must be set before Resume, because each wait the body begins finds its task through the
    // promise.
    body.promise().task = task.get();
    S().tasks.push_back(task);
    Coroutine handle(task);
    Resume(task);
    return handle;
}

void RoutineScheduler::Stop(const Coroutine& coroutine) {
    auto t = coroutine.task();
    if (!t || t->over()) return;
    t->stopped = true;
    S().someOver = true;
    t->predicate = nullptr;
    // Awaiters are only marked, not resumed, so no other routine's code runs inside the caller of
    // Stop.
    MarkAwaitersReady(*t);
    if (!t->running) DestroyBody(*t);
}

void RoutineScheduler::StopOwned(const void* owner, int group) {
    // Detached routines have a null owner, so a null key must not match them all.
    if (!owner) return;
    // Destroying a body can run destructors that start routines and change the list, so the loop
    // walks a copy.
    auto copy = S().tasks;
    for (auto& t : copy) {
        if (t->owner == owner && (group == kAllGroups || t->group == group)) Stop(Coroutine(t));
    }
}

bool RoutineScheduler::HasOwned(const void* owner, int group) {
    for (auto& t : S().tasks) {
        if (!t->over() && t->owner == owner && (group == kAllGroups || t->group == group)) return true;
    }
    return false;
}

std::size_t RoutineScheduler::runningCount() {
    std::size_t n = 0;
    for (auto& t : S().tasks) n += t->over() ? 0 : 1;
    return n;
}

void RoutineScheduler::RunFixedStep() {
    std::int64_t step = Time::fixedStepCount();
    Pass([step](RoutineTask& t) { return t.wait == WaitKind::FixedStep && step > t.fixedStep; });
}

void RoutineScheduler::RunFrame() {
    int frame = Time::frameCount();
    double game = Time::frameTime();
    double real = Time::frameRealtime();
    Pass([=](RoutineTask& t) {
        switch (t.wait) {
        case WaitKind::NextFrame: return frame > t.startFrame;
        // The frame test makes even a zero-second wait last until a later frame: begun in frame
        // 10, it resumes in frame 11 at the earliest.
        case WaitKind::GameSeconds: return frame > t.startFrame && Elapsed(game, t);
        case WaitKind::RealSeconds: return frame > t.startFrame && Elapsed(real, t);
        case WaitKind::Predicate: return frame > t.startFrame && t.predicate() == t.resumeWhen;
        // There is no frame test, so if a routine stops a child during this pass, an awaiter
        // further down the list resumes in the same pass and one already passed waits for the
        // next.
        case WaitKind::Ready: return true;
        default: return false;
        }
    });
}

void RoutineScheduler::RunEndOfFrame() {
    Pass([](RoutineTask& t) { return t.wait == WaitKind::EndOfFrame; });
}

void RoutineScheduler::Reset() {
    auto& s = S();
    auto tasks = std::move(s.tasks);
    s.tasks.clear();
    for (auto& t : tasks) {
        t->stopped = true;
        // Dropped so that nothing resumes on account of a reset; a body still running is destroyed
        // by Resume when it returns.
        t->awaiters.clear();
        if (!t->running) DestroyBody(*t);
    }
    s.passDepth = 0;
}

Coroutine StartDetached(Routine routine) {
    return RoutineScheduler::Start(std::move(routine), nullptr, RoutineScheduler::kRoutines);
}

} // namespace engine
