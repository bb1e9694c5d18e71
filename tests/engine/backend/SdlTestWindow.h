#pragma once
// A hidden software-rendered window for the backend tests on SDL's offscreen and dummy drivers,
// and helpers to read and save its frames.
#include "engine/backend/sdl/ScreenCapture.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/net/ImageCodec.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace engine::test {

// Headless drivers unless the caller chose others; set before any test starts SDL.
inline const bool kHeadlessSdlDrivers = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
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
    std::ofstream("/tmp/mirelot-" + name + ".png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                                           static_cast<std::streamsize>(png.size()));
}

} // namespace engine::test
