#pragma once
// The screen capture of a run without a window: there is no picture to read.
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/IScreenCapture.h"

namespace engine::platform {

class NoScreenCapture : public IScreenCapture {
public:
    bool IsAvailable() override { return false; }
    void CaptureScreen(Done done) override { Nothing(std::move(done)); }
    void CaptureArea(Rect, Done done) override { Nothing(std::move(done)); }

private:
    static void Nothing(Done done) {
        MainThreadQueue::Post([done = std::move(done)] {
            if (done) done(std::nullopt);
        });
    }
};

} // namespace engine::platform
