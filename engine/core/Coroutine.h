#pragma once
// A handle to a started routine: lets its owner stop it and lets another routine wait for it
// (`co_await StartCoroutine(Child())` resumes when the child ends, in the same frame, or at the
// next routine phase if the child was stopped). Copyable; empty when nothing was started.
#include "engine/core/RoutineTask.h"

#include <memory>

namespace engine {

class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::weak_ptr<detail::RoutineTask> task) : task_(std::move(task)) {}

    // True while the routine has neither finished nor been stopped.
    bool isRunning() const {
        auto t = task_.lock();
        return t && !t->over();
    }
    bool isDone() const { return !isRunning(); }
    explicit operator bool() const { return !task_.expired(); }
    std::shared_ptr<detail::RoutineTask> task() const { return task_.lock(); }

    // Awaiting from a routine.
    bool await_ready() const { return !isRunning(); }
    void await_suspend(Routine::Handle awaiting) const;
    void await_resume() const {}

private:
    std::weak_ptr<detail::RoutineTask> task_;
};

} // namespace engine
