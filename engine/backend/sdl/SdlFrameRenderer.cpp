/*
 * Records each frame into a draw list, world first and canvases over it, then replays it whole or
 * only where it differs from the frame before. The second list keeps the last frame drawn by
 * DrawChanges, and DrawFrame makes that record unusable for the next comparison.
 */
#include "engine/backend/sdl/SdlFrameRenderer.h"

#include <SDL.h>

namespace engine {

namespace {
// Rounds to the nearest step: 0.5 gives 128.
Uint8 Byte(float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); }
constexpr long kSweepEveryFrames = 60;
} // namespace

// Members are built in the order of their declaration, so the fonts exist before the text renderer
// takes them.
SdlFrameRenderer::SdlFrameRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), lists_{SdlDrawList(renderer), SdlDrawList(renderer)}, textures_(renderer),
      text_(lists_[0], *fonts_), sprites_(lists_[0], textures_), labels_(text_, sprites_), world_(lists_[0], sprites_),
      canvases_(lists_[0], sprites_, textures_) {
    canvases_.drawOther = [this](Graphic& g, const SdlSpriteDrawing::Mapping& map) { return labels_.Draw(g, map); };
}

SdlFrameRenderer::~SdlFrameRenderer() = default;

void SdlFrameRenderer::Record(int width, int height) {
    // The drawers hold the first list; the lists trade contents instead of places.
    SdlDrawList& list = lists_[0];
    list.BeginRecording();
    list.SetClip(nullptr);
    if (!world_.Draw(width, height)) {
        const Color bg = fallbackBackground;
        list.Clear(SDL_Color{Byte(bg.r), Byte(bg.g), Byte(bg.b), 255});
    }
    canvases_.Draw(width, height);
    list.EndRecording();
    text_.EndFrame();
    if (++frame_ % kSweepEveryFrames == 0) textures_.Sweep();
}

void SdlFrameRenderer::DrawFrame(int width, int height) {
    Record(width, height);
    lists_[0].Replay();
    haveLast_ = false; // drawn into a target of the caller's: nothing to compare with next time
}

bool SdlFrameRenderer::DrawChanges(int width, int height, bool whole) {
    Record(width, height);
    SdlDrawList& now = lists_[0];
    SdlDrawList& last = lists_[1];
    const bool same = haveLast_ && !whole && width == lastWidth_ && height == lastHeight_;
    // An unchanged frame leaves the damage list empty, so the loop below draws nothing and the
    // result is false.
    if (!same || !now.Damage(last, width, height, damage_)) {
        damage_.assign(1, SDL_Rect{0, 0, width, height});
        now.Replay();
    } else {
        for (const SDL_Rect& r : damage_) now.Replay(r);
    }
    haveLast_ = true;
    lastWidth_ = width;
    lastHeight_ = height;
    // Must follow the replay: this frame becomes the one to compare with next time.
    std::swap(now, last);
    return !damage_.empty();
}

} // namespace engine
