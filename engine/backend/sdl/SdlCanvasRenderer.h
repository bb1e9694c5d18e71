#pragma once
// Draws the interface over the world: root canvases bottom first, each one's graphics in draw
// order, with their colour (canvas-group alpha included), rotation and scale from the rect
// transforms, fills, slices, tiles, raw images' UV rectangles, and masks as clip rectangles.
// Every root canvas is drawn as a screen overlay, whatever its render mode.
#include "engine/backend/sdl/SdlSpriteDrawing.h"

#include <functional>

namespace engine {

class Graphic;
class SdlDrawList;

class SdlCanvasRenderer {
public:
    SdlCanvasRenderer(SdlDrawList& list, SdlSpriteDrawing& sprites, SdlTextureCache& textures)
        : list_(list), sprites_(sprites), textures_(textures) {}

    void Draw(int width, int height);

    // Draws the graphics this class does not know (text); returns true when it drew g.
    std::function<bool(Graphic& g, const SdlSpriteDrawing::Mapping& map)> drawOther;

private:
    void DrawGraphic(Graphic& g, int height);

    SdlDrawList& list_;
    SdlSpriteDrawing& sprites_;
    SdlTextureCache& textures_;
};

} // namespace engine
