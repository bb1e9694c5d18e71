// The entry points of the window module (see WindowModule.h).
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/backend/WindowModule.h"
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

#include <memory>

namespace engine::backend {

struct WindowSession {
    std::unique_ptr<SdlWindow> window;
};

} // namespace engine::backend

using engine::backend::WindowSession;

// The window is opened first, so a failure returns null before any engine service has been
// replaced. The returned session is released to the caller, which has to hand it back to
// mirelot_close_window to be destroyed.
extern "C" __attribute__((visibility("default"))) WindowSession* mirelot_open_window() {
    auto session = std::make_unique<WindowSession>();
    session->window = engine::SdlWindow::Open();
    if (!session->window) return nullptr;
    engine::AudioSystem::SetOutput(std::make_unique<engine::SdlAudioOutput>());
    engine::platform::Platform::SetScreenCapture(session->window->captureService());
    engine::platform::Platform::SetClipboard(std::make_shared<engine::SdlClipboard>());
    // Paced even with vsync: some drivers report vsync and do not wait.
    engine::Loop::SetClock(std::make_unique<engine::RealFrameClock>(engine::Application::targetFrameRate));
    // The loop gets a bare pointer while the session keeps ownership, so the session must outlive
    // the loop's use of it.
    engine::Loop::SetBackend(session->window.get());
    return session.release();
}

extern "C" __attribute__((visibility("default"))) void mirelot_close_window(WindowSession* session) {
    if (!session) return;
    // Must come before the delete below, or the loop would keep a pointer to a destroyed window.
    engine::Loop::SetBackend(nullptr);
    engine::platform::Platform::SetScreenCapture(std::make_shared<engine::platform::NoScreenCapture>());
    engine::platform::Platform::SetClipboard(std::make_shared<engine::platform::MemoryClipboard>());
    // The sound device closes before the window's SDL goes.
    engine::AudioSystem::SetOutput(std::make_unique<engine::NullAudioOutput>());
    delete session;
}
