#pragma once
// A hidden software-rendered window for the tests of the window backend, on SDL's dummy
// drivers, and helpers to read and save its frames.
#include "engine/backend/sdl/ScreenCapture.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Loop.h"
#include "engine/core/Vector2.h"
#include "engine/net/ImageCodec.h"

#include "support/HeadlessFixture.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace engine::test {

// SDL's dummy drivers, set before any test starts SDL. Both headless video drivers draw with
// the software renderer here, but the offscreen one loads EGL, whose library leaks what the
// sanitizer build reports.
inline const bool kHeadlessSdlDrivers = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return true;
}();

inline std::unique_ptr<SdlWindow> OpenTestWindow(int width = 540, int height = 960) {
    SdlWindow::Options o;
    o.width = width;
    o.height = height;
    o.hidden = true;
    o.software = true;
    o.vsync = false;
    return SdlWindow::Open(o);
}

// Writes the frame to /tmp for a look by eye when MIRELOT_SAVE_FRAMES is set.
inline void SaveFrame(const PixelBuffer& frame, const std::string& name) {
    if (!std::getenv("MIRELOT_SAVE_FRAMES")) return;
    const auto png = ImageCodec::EncodePng(frame);
    std::ofstream("/tmp/mirelot-" + name + ".png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// Summed channel differences of two frames around a screen point (y up): how much an object
// hidden in one of them changes the picture there.
inline int DifferenceAround(const PixelBuffer& a, const PixelBuffer& b, Vector2 at, int radius = 12) {
    int sum = 0;
    const int cx = static_cast<int>(at.x), cy = a.height - 1 - static_cast<int>(at.y);
    for (int y = cy - radius; y <= cy + radius; y += 3)
        for (int x = cx - radius; x <= cx + radius; x += 3) {
            if (x < 0 || y < 0 || x >= a.width || y >= a.height) continue;
            const auto p = a.At(x, y), q = b.At(x, y);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    return sum;
}

// Fixture scenes drawn by the software renderer into a small square frame, read back and checked.
class SdlDrawingTest : public HeadlessTest {
protected:
    static constexpr int kSize = 200;

    void SetUp() override {
        HeadlessTest::SetUp();
        window_ = OpenTestWindow(kSize, kSize);
        ASSERT_TRUE(window_);
    }
    void TearDown() override {
        window_.reset();
        HeadlessTest::TearDown();
    }

    PixelBuffer Frame(const std::string& name) {
        window_->Render();
        PixelBuffer p = ScreenCapture(*window_).Capture();
        SaveFrame(p, name);
        return p;
    }

    std::unique_ptr<SdlWindow> window_;
};

// A headless run drawn into a hidden portrait window every frame: a composed scene as the
// player sees it.
class WindowSceneTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        window = OpenTestWindow();
        ASSERT_TRUE(window);
        Loop::SetBackend(window.get());
    }
    void TearDown() override {
        Loop::SetBackend(nullptr);
        window.reset();
        HeadlessTest::TearDown();
    }

    // One more frame, read back (and saved for a look when asked).
    PixelBuffer Capture(const std::string& name) {
        Step();
        PixelBuffer frame = ScreenCapture(*window).Capture();
        SaveFrame(frame, name);
        return frame;
    }

    std::unique_ptr<SdlWindow> window;
};

} // namespace engine::test
