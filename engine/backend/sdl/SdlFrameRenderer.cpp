#include "engine/backend/sdl/SdlFrameRenderer.h"

#include <SDL.h>

namespace engine {

namespace {
Uint8 Byte(float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); }
constexpr long kSweepEveryFrames = 60;
} // namespace

SdlFrameRenderer::SdlFrameRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer), text_(renderer, *fonts_), sprites_(renderer, textures_),
      labels_(text_, sprites_), world_(renderer, sprites_), canvases_(renderer, sprites_, textures_) {
    canvases_.drawOther = [this](Graphic& g, const SdlSpriteDrawing::Mapping& map) { return labels_.Draw(g, map); };
}

SdlFrameRenderer::~SdlFrameRenderer() = default;

void SdlFrameRenderer::DrawFrame(int width, int height) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (!world_.Draw(width, height)) {
        const Color bg = fallbackBackground;
        SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
        SDL_RenderClear(renderer_);
    }
    canvases_.Draw(width, height);
    text_.EndFrame();
    if (++frame_ % kSweepEveryFrames == 0) textures_.Sweep();
}

} // namespace engine
