#pragma once
// The game in a window: opens the SDL window, its sound and fonts, and makes them the loop's
// backend with the real, paced clock for as long as it lives.
#include <memory>

namespace engine {
class SdlWindow;
} // namespace engine

namespace app {

class WindowMode {
public:
    // Null (and logged) when no window can be opened.
    static std::unique_ptr<WindowMode> Open();
    ~WindowMode();
    WindowMode(const WindowMode&) = delete;
    WindowMode& operator=(const WindowMode&) = delete;

private:
    WindowMode() = default;
    std::unique_ptr<engine::SdlWindow> window_;
};

} // namespace app
