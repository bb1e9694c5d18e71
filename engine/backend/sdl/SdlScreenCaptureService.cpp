#include "engine/backend/sdl/SdlScreenCaptureService.h"

#include "engine/backend/sdl/ScreenCapture.h"
#include "engine/core/MainThreadQueue.h"

namespace engine {

void SdlScreenCaptureService::CaptureScreen(Done done) {
    pending_.push_back({true, {}, std::move(done)});
    if (!window_) Detach();
}

void SdlScreenCaptureService::CaptureArea(Rect area, Done done) {
    pending_.push_back({false, area, std::move(done)});
    if (!window_) Detach();
}

void SdlScreenCaptureService::FrameDrawn() {
    if (pending_.empty() || !window_) return;
    const PixelBuffer frame = ScreenCapture(*window_).Capture();
    // Answered after the swap, so a callback may ask again for the next frame.
    std::vector<Request> ready;
    ready.swap(pending_);
    for (auto& r : ready) {
        if (!r.done) continue;
        if (frame.Empty())
            r.done(std::nullopt);
        else if (r.whole)
            r.done(frame);
        else
            r.done(Crop(frame, r.area));
    }
}

void SdlScreenCaptureService::Detach() {
    window_ = nullptr;
    std::vector<Request> ready;
    ready.swap(pending_);
    for (auto& r : ready) {
        // Not inside the caller's own call: answers always come later, on the main thread.
        MainThreadQueue::Post([done = std::move(r.done)] {
            if (done) done(std::nullopt);
        });
    }
}

} // namespace engine
