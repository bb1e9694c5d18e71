#pragma once
// A routine: a function returning engine::Routine is a C++20 coroutine that the loop resumes
// after each wait (`co_await WaitForSeconds(1)`, `co_await NextFrame()`, ...). A Routine value
// owns the suspended body until it is started with MonoBehaviour::StartCoroutine or
// StartDetached; a Routine dropped without starting never runs.
#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

namespace detail {
struct RoutineTask;
}

class Routine {
public:
    struct promise_type {
        detail::RoutineTask* task = nullptr; // the scheduler's record, set when started
        std::exception_ptr error;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool valid() const { return static_cast<bool>(handle_); }
    // Hands the body to the scheduler.
    Handle Release() { return std::exchange(handle_, nullptr); }

private:
    Handle handle_;
};

} // namespace engine
