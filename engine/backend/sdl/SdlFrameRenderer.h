#pragma once
// Draws one frame of what the scenes hold with an SDL renderer: the world through the main
// camera, then the canvases in their order. Owns the textures it makes for them. A frame is
// recorded first (SdlDrawList); drawn over the previous frame, only what changed is drawn again.
#include "engine/backend/sdl/SdlCanvasRenderer.h"
#include "engine/backend/sdl/SdlDrawList.h"
#include "engine/backend/sdl/SdlFontLibrary.h"
#include "engine/backend/sdl/SdlSpriteDrawing.h"
#include "engine/backend/sdl/SdlTextDrawing.h"
#include "engine/backend/sdl/SdlTextRenderer.h"
#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/backend/sdl/SdlWorldRenderer.h"
#include "engine/core/Color.h"

#include <memory>
#include <vector>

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
    // Draws the frame over the previous one, which the current target still holds (unless
    // `whole`): only the parts whose picture changed. Returns false when nothing did (and
    // nothing was drawn).
    bool DrawChanges(int width, int height, bool whole);
    // The rectangles the last DrawChanges drew (the whole target when it drew everything).
    const std::vector<SDL_Rect>& lastDrawn() const { return damage_; }

    SdlFontLibrary& fonts() { return *fonts_; }
    // For the layout metrics, which must not outlive the fonts unknowingly.
    std::weak_ptr<SdlFontLibrary> sharedFonts() const { return fonts_; }
    SdlTextDrawing& labels() { return labels_; }
    SdlTextRenderer& text() { return text_; }
    SdlTextureCache& textures() { return textures_; }

    // The clear colour when no camera gives one.
    Color fallbackBackground{0.0f, 0.0f, 0.0f, 1.0f};

private:
    // Records the frame into the current list.
    void Record(int width, int height);

    SDL_Renderer* renderer_;
    SdlDrawList lists_[2];
    int current_ = 0;
    bool haveLast_ = false; // the other list holds the last frame drawn
    int lastWidth_ = 0, lastHeight_ = 0;
    std::vector<SDL_Rect> damage_;
    SdlTextureCache textures_;
    std::shared_ptr<SdlFontLibrary> fonts_ = std::make_shared<SdlFontLibrary>();
    SdlTextRenderer text_;
    SdlSpriteDrawing sprites_;
    SdlTextDrawing labels_;
    SdlWorldRenderer world_;
    SdlCanvasRenderer canvases_;
    long frame_ = 0;
};

} // namespace engine
