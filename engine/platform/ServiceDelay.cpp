#include "engine/platform/ServiceDelay.h"

#include "engine/core/MainThreadQueue.h"

#include <chrono>
#include <cmath>

namespace engine::platform {

ServiceDelay RealTimeDelay() {
    return [](double seconds, std::function<void()> task) {
        if (!(seconds > 0)) {
            MainThreadQueue::Post(std::move(task));
            return;
        }
        auto ms = std::chrono::milliseconds(static_cast<long long>(std::ceil(seconds * 1000.0)));
        MainThreadQueue::PostAfter(ms, std::move(task));
    };
}

} // namespace engine::platform
