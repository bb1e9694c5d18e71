/*
 * Keeps one named list of reset callbacks behind a mutex, and runs a copy of it in order.
 */
#include "engine/core/ProcessReset.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {
struct Registry {
    std::mutex mutex;
    std::vector<std::pair<std::string, std::function<void()>>> resets;
};
Registry& TheRegistry() {
    // Built on first use, so static initialisers elsewhere can register before this file's own
    // statics exist.
    static Registry registry;
    return registry;
}
} // namespace

void RegisterProcessReset(const std::string& name, std::function<void()> reset) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    for (auto& entry : r.resets) {
        if (entry.first == name) {
            entry.second = std::move(reset);
            return;
        }
    }
    r.resets.emplace_back(name, std::move(reset));
}

void ResetProcess() {
    std::vector<std::function<void()>> copy;
    {
        auto& r = TheRegistry();
        std::lock_guard lock(r.mutex);
        for (auto& entry : r.resets) copy.push_back(entry.second);
    }
    // Called with the mutex released, so a reset may itself register without deadlocking.
    for (auto& reset : copy) reset();
}

} // namespace engine
