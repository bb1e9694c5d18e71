#include "engine/backend/sdl/SdlFrameRenderer.h"

#include <SDL.h>

namespace engine {

namespace {
Uint8 Byte(float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); }
} // namespace

SdlFrameRenderer::SdlFrameRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
SdlFrameRenderer::~SdlFrameRenderer() = default;

void SdlFrameRenderer::DrawFrame(int width, int height) {
    (void)width;
    (void)height;
    const Color bg = fallbackBackground;
    SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    SDL_RenderClear(renderer_);
}

} // namespace engine
