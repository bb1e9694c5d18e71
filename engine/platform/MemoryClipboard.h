#pragma once
// A clipboard inside the process: the default of headless runs and of tests; the window layer
// installs the system clipboard in its place.
#include "engine/platform/IClipboard.h"

#include <mutex>

namespace engine::platform {

class MemoryClipboard : public IClipboard {
public:
    std::string GetText() override {
        std::lock_guard lock(mutex_);
        return text_;
    }
    void SetText(const std::string& text) override {
        std::lock_guard lock(mutex_);
        text_ = text;
    }

private:
    std::mutex mutex_;
    std::string text_;
};

} // namespace engine::platform
