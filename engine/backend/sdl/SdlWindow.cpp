#include "engine/backend/sdl/SdlWindow.h"

#include "engine/backend/sdl/SdlFontMetrics.h"
#include "engine/backend/sdl/SdlFrameRenderer.h"
#include "engine/backend/sdl/SdlInputBridge.h"
#include "engine/backend/sdl/SdlScreenCaptureService.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Screen.h"

#include <SDL.h>
#include <string>

namespace engine {

namespace {

// True for an OpenGL renderer whose GL is one of Mesa's processor rasterisers. Left alone when
// the player chose the renderer (SDL_RENDER_DRIVER).
bool RasterisesInSoftware(SDL_Renderer* renderer) {
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (chosen && *chosen) return false;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::string(info.name).rfind("opengl", 0) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string gl(reinterpret_cast<const char*>(name));
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (gl.find(soft) != std::string::npos) return true;
    return false;
}

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("SDL video could not start: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
    if (!w->window_) {
        Log::Error(std::string("The window could not open: ") + SDL_GetError());
        return nullptr;
    }
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (!options.software) {
        w->renderer_ =
            SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
    }
    if (w->renderer_ && RasterisesInSoftware(w->renderer_)) {
        // A GL that draws on the processor (no graphics card): SDL's own software renderer draws
        // the same frames for a fraction of the work, and hands them to the desktop as they are.
        Log::Info("The GL draws in software: using the software renderer");
        SDL_DestroyRenderer(w->renderer_);
        w->renderer_ = nullptr;
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!w->renderer_) {
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!w->renderer_) {
        Log::Error(std::string("No renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(w->renderer_, &info) == 0) {
        w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        Log::Info(std::string("Renderer: ") + (info.name ? info.name : "?") + (w->vsync_ ? " (vsync)" : ""));
    }
    SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
    w->frameRenderer_ = std::make_unique<SdlFrameRenderer>(w->renderer_);
    w->input_ = std::make_unique<SdlInputBridge>();
    w->captureService_ = std::make_shared<SdlScreenCaptureService>(w.get());
    // Layout measures with the fonts the labels are drawn with.
    FontMetrics::Install(std::make_unique<SdlFontMetrics>(w->frameRenderer_->sharedFonts()));
    w->UpdateSize();
    return w;
}

SdlWindow::~SdlWindow() {
    if (Loop::backend() == this) Loop::SetBackend(nullptr);
    if (captureService_) captureService_->Detach();
    frameRenderer_.reset(); // its textures belong to the renderer
    if (frame_) SDL_DestroyTexture(frame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::UpdateSize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
    if (frame_ && w == pixelWidth_ && h == pixelHeight_) return;
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    frameKept_ = false;
    if (!frame_) Log::Error(std::string("No frame texture: ") + SDL_GetError());
    // Every frame is opaque: copied to the screen as it is, with nothing to blend.
    if (frame_) SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    pixelWidth_ = w;
    pixelHeight_ = h;
    Screen::SetResolution(w, h);
    int pw = 0;
    SDL_GetWindowSize(window_, &pw, nullptr);
    float ddpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &ddpi, nullptr, nullptr) == 0 && ddpi > 0) {
        Screen::SetDpi(ddpi * (pw > 0 ? static_cast<float>(w) / pw : 1.0f));
    }
}

float SdlWindow::PixelScaleX() const {
    int ww = 0;
    SDL_GetWindowSize(window_, &ww, nullptr);
    return ww > 0 ? static_cast<float>(pixelWidth_) / ww : 1.0f;
}

float SdlWindow::PixelScaleY() const {
    int wh = 0;
    SDL_GetWindowSize(window_, nullptr, &wh);
    return wh > 0 ? static_cast<float>(pixelHeight_) / wh : 1.0f;
}

void SdlWindow::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
}

void SdlWindow::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT: Loop::RequestQuit(); break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!minimised_) {
                minimised_ = true;
                Loop::NotifyPause(true);
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (minimised_) {
                minimised_ = false;
                Loop::NotifyPause(false);
            }
            presentDue_ = true;
            break;
        case SDL_WINDOWEVENT_HIDDEN: hiddenByDesktop_ = true; break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
            hiddenByDesktop_ = false;
            presentDue_ = true; // the desktop may have lost what was on screen
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Loop::NotifyFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            input_->CancelAll();
            Loop::NotifyFocus(false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            UpdateSize();
            presentDue_ = true;
            break;
        default: break;
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        // The frame texture's contents (or the texture) were lost: make it again.
        if (frame_) SDL_DestroyTexture(frame_);
        frame_ = nullptr;
        UpdateSize();
        presentDue_ = true;
        break;
    default:
        input_->Handle(e, SdlInputBridge::Geometry{PixelScaleX(), PixelScaleY(), pixelWidth_, pixelHeight_});
        break;
    }
}

void SdlWindow::Render() {
    if (!frame_) return;
    if ((minimised_ || hiddenByDesktop_) && !captureService_->HasPending()) {
        // Nobody sees the frame: draw none and run the loop at about ten frames a second, so
        // a window left in the background costs next to nothing.
        SDL_Delay(100);
        return;
    }
    // The frame texture keeps the last frame: only what changed is drawn into it, and a frame
    // where nothing did is not presented again (the screen still shows it).
    SDL_SetRenderTarget(renderer_, frame_);
    const bool changed = frameRenderer_->DrawChanges(pixelWidth_, pixelHeight_, !frameKept_);
    frameKept_ = true;
    SDL_SetRenderTarget(renderer_, nullptr);
    if (changed || presentDue_) {
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        presentDue_ = false;
    }
    captureService_->FrameDrawn();
}

} // namespace engine
