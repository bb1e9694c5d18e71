#include "app/WindowMode.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/backend/sdl/SdlAudioOutput.h"
#include "engine/backend/sdl/SdlClipboard.h"
#include "engine/backend/sdl/SdlScreenCaptureService.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/core/RealFrameClock.h"
#include "engine/platform/MemoryClipboard.h"
#include "engine/platform/NoScreenCapture.h"
#include "engine/platform/Platform.h"

namespace app {

std::unique_ptr<WindowMode> WindowMode::Open() {
    std::unique_ptr<WindowMode> mode(new WindowMode());
    mode->window_ = engine::SdlWindow::Open();
    if (!mode->window_) return nullptr;
    engine::AudioSystem::SetOutput(std::make_unique<engine::SdlAudioOutput>());
    engine::platform::Platform::SetScreenCapture(mode->window_->captureService());
    engine::platform::Platform::SetClipboard(std::make_shared<engine::SdlClipboard>());
    // Paced even with vsync: some drivers report vsync and do not wait.
    engine::Loop::SetClock(std::make_unique<engine::RealFrameClock>(engine::Application::targetFrameRate));
    engine::Loop::SetBackend(mode->window_.get());
    return mode;
}

WindowMode::~WindowMode() {
    engine::Loop::SetBackend(nullptr);
    engine::platform::Platform::SetScreenCapture(std::make_shared<engine::platform::NoScreenCapture>());
    engine::platform::Platform::SetClipboard(std::make_shared<engine::platform::MemoryClipboard>());
    // The sound device closes before the window's SDL goes.
    engine::AudioSystem::SetOutput(std::make_unique<engine::NullAudioOutput>());
    window_.reset();
}

} // namespace app
