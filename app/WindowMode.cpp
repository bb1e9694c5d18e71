#include "app/WindowMode.h"

#include "engine/backend/sdl/SdlMixer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/core/RealFrameClock.h"

namespace app {

std::unique_ptr<WindowMode> WindowMode::Open() {
    std::unique_ptr<WindowMode> mode(new WindowMode());
    mode->window_ = engine::SdlWindow::Open();
    if (!mode->window_) return nullptr;
    mode->mixer_ = std::make_unique<engine::SdlMixer>();
    // Paced even with vsync: some drivers report vsync and do not wait.
    engine::Loop::SetClock(std::make_unique<engine::RealFrameClock>(engine::Application::targetFrameRate));
    engine::Loop::SetBackend(mode->window_.get());
    return mode;
}

WindowMode::~WindowMode() {
    engine::Loop::SetBackend(nullptr);
    window_.reset();
    mixer_.reset();
}

} // namespace app
