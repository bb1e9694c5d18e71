#pragma once
// The save timer on the engine's delayed timers (a worker thread that posts to the main thread).
#include "framework/SaveManager/SaveTimer.h"

#include <cstdint>

namespace fw {

class QueueSaveTimer : public SaveTimer {
public:
    ~QueueSaveTimer() override;
    void Start(std::chrono::milliseconds delay, std::function<void()> expired) override;
    void Stop() override;

private:
    std::uint64_t token_ = 0;
};

} // namespace fw
