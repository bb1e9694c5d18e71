/*
 * Tracks at most one delayed post: each start cancels the previous one, and token 0 means that
 * nothing is waiting.
 */
#include "framework/SaveManager/QueueSaveTimer.h"

#include "engine/core/MainThreadQueue.h"

namespace fw {

QueueSaveTimer::~QueueSaveTimer() { Stop(); }

void QueueSaveTimer::Start(std::chrono::milliseconds delay, std::function<void()> expired) {
    Stop();
    token_ = engine::MainThreadQueue::PostAfter(delay, std::move(expired));
}

void QueueSaveTimer::Stop() {
    if (token_ != 0) engine::MainThreadQueue::CancelTimer(token_);
    token_ = 0;
}

} // namespace fw
