#pragma once
// Draws one frame of what the scene holds with an SDL renderer: the world through the main
// camera, then the canvases in their order.
#include "engine/core/Color.h"

struct SDL_Renderer;

namespace engine {

class SdlFrameRenderer {
public:
    explicit SdlFrameRenderer(SDL_Renderer* renderer);
    ~SdlFrameRenderer();
    SdlFrameRenderer(const SdlFrameRenderer&) = delete;
    SdlFrameRenderer& operator=(const SdlFrameRenderer&) = delete;

    // Draws into the renderer's current target, width x height pixels.
    void DrawFrame(int width, int height);

    // The clear colour when no camera gives one.
    Color fallbackBackground{0.0f, 0.0f, 0.0f, 1.0f};

private:
    SDL_Renderer* renderer_;
};

} // namespace engine
