#pragma once
// The platform's screen capture in the window: requests wait for the end of the frame being
// drawn and are answered from it. Once the window is gone it captures nothing.
#include "engine/platform/IScreenCapture.h"

#include <vector>

namespace engine {

class SdlWindow;

class SdlScreenCaptureService final : public platform::IScreenCapture {
public:
    explicit SdlScreenCaptureService(SdlWindow* window) : window_(window) {}

    bool IsAvailable() override { return window_ != nullptr; }
    void CaptureScreen(Done done) override;
    void CaptureArea(Rect area, Done done) override;

    // The window calls these: a frame was drawn (answer the waiting requests), it is closing.
    void FrameDrawn();
    bool HasPending() const { return !pending_.empty(); }
    void Detach();
    std::size_t pending() const { return pending_.size(); }

private:
    struct Request {
        bool whole = true;
        Rect area;
        Done done;
    };
    SdlWindow* window_;
    std::vector<Request> pending_;
};

} // namespace engine
