#pragma once
// Lets a test stand in for the loop: drains the main-thread queue until `done` holds or the
// deadline passes, sleeping a moment between drains.
#include "engine/core/MainThreadQueue.h"

#include <chrono>
#include <thread>

namespace engine::test {

template <class Predicate>
bool DrainUntil(Predicate done, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        MainThreadQueue::Drain();
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Drains for the whole duration (to show that something does NOT arrive).
inline void DrainFor(std::chrono::milliseconds duration) {
    DrainUntil([] { return false; }, duration);
}

} // namespace engine::test
