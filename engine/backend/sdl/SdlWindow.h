#pragma once
// The game window: an SDL2 window and renderer that the loop pumps for events at the start of a
// frame and asks to draw at the end. Frames are drawn into an offscreen target first, so the last
// frame can still be read back (screen capture) after it was presented.
#include "engine/core/LoopBackend.h"

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace engine {

class SdlFrameRenderer;
class SdlInputBridge;
class SdlScreenCaptureService;

class SdlWindow final : public LoopBackend {
public:
    struct Options {
        int width = 540;
        int height = 960;
        std::string title = "Mirelot";
        bool hidden = false;   // tests draw without showing anything
        bool software = false; // force the software renderer
        bool vsync = true;
    };

    // Initialises SDL video and opens the window; null (and logged) when that fails.
    static std::unique_ptr<SdlWindow> Open(const Options& options);
    static std::unique_ptr<SdlWindow> Open() { return Open(Options{}); }
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void PollEvents() override;
    void Render() override;

    // One event as PollEvents would handle it (tests push synthetic events through here).
    void HandleEvent(const SDL_Event& event);

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // The texture the last frame was drawn into (the renderer's size in pixels).
    SDL_Texture* frameTexture() const { return frame_; }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    bool vsync() const { return vsync_; }
    SdlFrameRenderer& frameRenderer() { return *frameRenderer_; }
    // The frame texture's pixels are not the last frame's any more (something drew into it by
    // hand): the next frame is drawn whole.
    void ForgetFrame() { frameKept_ = false; }
    // The platform's screen capture for this window (answers at the end of each drawn frame).
    const std::shared_ptr<SdlScreenCaptureService>& captureService() const { return captureService_; }

private:
    SdlWindow() = default;
    void UpdateSize();
    // Drawable pixels per window point (high-DPI screens have more than one).
    float PixelScaleX() const;
    float PixelScaleY() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    bool vsync_ = false;
    bool minimised_ = false;
    bool hiddenByDesktop_ = false; // hidden after it was shown (not a window opened hidden)
    bool frameKept_ = false;       // frame_ holds the last frame drawn
    bool presentDue_ = true;       // the screen needs the frame again, changed or not
    std::unique_ptr<SdlFrameRenderer> frameRenderer_;
    std::unique_ptr<SdlInputBridge> input_;
    std::shared_ptr<SdlScreenCaptureService> captureService_;
};

} // namespace engine
