#pragma once
// Screen capture for tests: `screen` is the picture on the screen; captures answer at once with
// it (or the clamped area of it) and are counted.
#include "engine/platform/IScreenCapture.h"

#include <vector>

namespace engine::platform {

class FakeScreenCapture : public IScreenCapture {
public:
    PixelBuffer screen{4, 4, Rgba8{255, 255, 255, 255}};
    bool available = true;
    std::vector<Rect> areas;
    int screenCaptures = 0;

    bool IsAvailable() override { return available; }
    void CaptureScreen(Done done) override {
        ++screenCaptures;
        if (done) done(available ? std::optional<PixelBuffer>(screen) : std::nullopt);
    }
    void CaptureArea(Rect area, Done done) override {
        areas.push_back(area);
        if (done) done(available ? Crop(screen, area) : std::nullopt);
    }
};

} // namespace engine::platform
