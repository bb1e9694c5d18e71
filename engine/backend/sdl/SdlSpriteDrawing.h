#pragma once
// Draws a sprite (or a flat colour) into a rectangle of some local space that a mapping takes
// to target pixels: whole, nine-sliced, tiled, or only inside a polygon (fills). Shared by the
// world's sprite renderers and the interface's images.
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

#include <functional>
#include <memory>
#include <vector>

struct SDL_Texture;

namespace engine {

class Sprite;
class SdlDrawList;
class SdlTextureCache;

class SdlSpriteDrawing {
public:
    using Mapping = std::function<Vector2(Vector2 local)>; // local point -> target pixels, top-left origin

    SdlSpriteDrawing(SdlDrawList& list, SdlTextureCache& textures) : list_(list), textures_(textures) {}

    // The sprite's texture (made on first use); null without a sprite or pixels.
    SDL_Texture* TextureOf(const std::shared_ptr<Sprite>& sprite);
    // The sprite's texture rectangle in texture coordinates (top-left origin): u0, v0 at the
    // bottom-left corner of the picture, u1, v1 at its top-right.
    static Rect UvOf(const Sprite& sprite);

    // uv: x/y the texture coordinates at the rectangle's bottom-left, width/height added to reach
    // its top-right (negative to mirror).
    void DrawSimple(const std::shared_ptr<Sprite>& sprite, const Rect& local, const Rect& uv, const Mapping& map,
                    const Color& color);
    // Corners keep their border size (border in pixels times unitsPerPixel); the middle stretches.
    void DrawSliced(const std::shared_ptr<Sprite>& sprite, const Rect& local, float unitsPerPixel, const Mapping& map,
                    const Color& color, bool fillCenter = true);
    // The sprite repeated at its size (times unitsPerPixel) from the bottom-left corner.
    void DrawTiled(const std::shared_ptr<Sprite>& sprite, const Rect& local, float unitsPerPixel, const Mapping& map,
                   const Color& color);
    // Only the polygon (local space) of the picture stretched over `local`.
    void DrawPolygon(const std::shared_ptr<Sprite>& sprite, const Rect& local, const std::vector<Vector2>& polygon,
                     const Mapping& map, const Color& color);

private:
    SdlDrawList& list_;
    SdlTextureCache& textures_;
};

} // namespace engine
