#pragma once
// The game in a window: loads the window module (SDL, its sound and fonts) from next to the
// executable and opens the window through it, the loop's backend with the real, paced clock for
// as long as this lives. A headless run never loads the module, nor SDL with it.
#include <memory>
#include <string>

namespace engine::backend {
struct WindowSession;
} // namespace engine::backend

namespace app {

class WindowMode {
public:
    // Null when no window can be opened; `error` then says why in one line.
    static std::unique_ptr<WindowMode> Open(std::string& error);
    ~WindowMode();
    WindowMode(const WindowMode&) = delete;
    WindowMode& operator=(const WindowMode&) = delete;

private:
    using Close = void (*)(engine::backend::WindowSession*);
    WindowMode(engine::backend::WindowSession* session, Close close) : session_(session), close_(close) {}
    engine::backend::WindowSession* session_;
    Close close_;
};

} // namespace app
