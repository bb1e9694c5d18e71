/*
 * Walks the root canvases and turns each visible graphic into a clip followed by textured shapes,
 * in the order they must be painted. For each graphic the clip is set first, then a mapping from
 * its local space to top-left screen pixels is built and passed to whichever drawing routine suits
 * its type. Images and raw images are handled here, and other graphics go to the drawOther
 * callback with the same clip and mapping in force.
 */
#include "engine/backend/sdl/SdlCanvasRenderer.h"

#include "engine/backend/sdl/SdlDrawList.h"
#include "engine/backend/sdl/SdlGeometry.h"
#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MaskUtility.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <SDL.h>
#include <cmath>
#include <vector>

namespace engine {

void SdlCanvasRenderer::Draw(int width, int height) {
    (void)width;
    std::vector<Graphic*> graphics;
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        graphics.clear();
        canvas->CollectGraphics(graphics);
        for (Graphic* g : graphics) DrawGraphic(*g, height);
    }
    // The clip is state of the shared list, so the last graphic's mask would otherwise cut
    // whatever is drawn next.
    list_.SetClip(nullptr);
}

void SdlCanvasRenderer::DrawGraphic(Graphic& g, int height) {
    // Only the mask's own picture is hidden; the graphics beneath it are collected separately and
    // still get its clip.
    if (auto* mask = g.GetComponent<Mask>(); mask && mask->enabled() && !mask->showMaskGraphic) return;
    RectTransform* rt = g.rectTransform();
    if (!rt) return;
    const Color color = g.drawColor();
    if (color.a <= 0) return;

    const float h = static_cast<float>(height);
    if (auto clip = MaskUtility::ClipRect(rt)) {
        // Edges round outwards so partly covered pixels stay visible. With a height of 100, a clip
        // at y 10.4 and 20.2 tall runs from floor(69.4) = 69 to ceil(89.6) = 90, which is 21 rows.
        const int x0 = static_cast<int>(std::floor(clip->x)), x1 = static_cast<int>(std::ceil(clip->x + clip->width));
        const int y0 = static_cast<int>(std::floor(h - (clip->y + clip->height))),
                  y1 = static_cast<int>(std::ceil(h - clip->y));
        if (x1 <= x0 || y1 <= y0) return; // masked away entirely
        const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
        list_.SetClip(&r);
    } else {
        list_.SetClip(nullptr);
    }

    // Overlay canvases put world units at screen pixels (bottom-left origin).
    auto map = [rt, h](Vector2 p) {
        const Vector3 w = rt->TransformPoint(Vector3(p.x, p.y, 0));
        return Vector2{w.x, h - w.y};
    };

    if (auto* image = dynamic_cast<Image*>(&g)) {
        const Rect r = image->drawRect();
        const auto& sprite = image->sprite;
        // A missing sprite or a density that is not positive counts as 100. A sprite with 200
        // pixels per unit and a multiplier of 1 gives 0.5 interface units per pixel below.
        const float ppu = sprite && sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.f;
        // Interface units per sprite pixel: the reference of 100 pixels a unit, as the engine.
        const float unitsPerPixel = 100.f / ppu / std::max(image->pixelsPerUnitMultiplier, 1e-3f);
        switch (image->type) {
        case Image::Type::Filled: sprites_.DrawPolygon(sprite, r, image->VisiblePolygon(), map, color); break;
        case Image::Type::Sliced: sprites_.DrawSliced(sprite, r, unitsPerPixel, map, color, image->fillCenter); break;
        case Image::Type::Tiled: sprites_.DrawTiled(sprite, r, unitsPerPixel, map, color); break;
        case Image::Type::Simple:
            sprites_.DrawSimple(sprite, r, sprite ? SdlSpriteDrawing::UvOf(*sprite) : Rect(0, 1, 1, -1), map, color);
            break;
        }
        return;
    }
    if (auto* raw = dynamic_cast<RawImage*>(&g)) {
        const Rect r = rt->rect();
        const Rect uv = raw->uvRect; // bottom-left origin
        // Texture rows count from the top, so v is flipped and the height turns negative. The
        // upper half, (0, 0.5, 1, 0.5), becomes (0, 0.5, 1, -0.5): v is 0.5 at the bottom edge and
        // 0 at the top.
        const Rect texUv(uv.x, 1.0f - uv.y, uv.width, -uv.height);
        if (raw->texture) {
            const PixelBuffer* pb = raw->texture.get();
            SDL_Texture* t = textures_.Get(raw->texture, [pb] { return pb; });
            if (!t) return;
            const SdlGeometry::Point q[4] = {
                {map({r.x, r.y}), {texUv.x, texUv.y}},
                {map({r.x + r.width, r.y}), {texUv.x + texUv.width, texUv.y}},
                {map({r.x + r.width, r.y + r.height}), {texUv.x + texUv.width, texUv.y + texUv.height}},
                {map({r.x, r.y + r.height}), {texUv.x, texUv.y + texUv.height}}};
            SdlGeometry::DrawQuad(list_, t, q, color);
        } else if (raw->sprite) {
            const Rect s = SdlSpriteDrawing::UvOf(*raw->sprite);
            // The UV rectangle is taken as fractions of the sprite's own region. A region (0.5, 1,
            // 0.25, -0.5) with UV (0, 0.5, 1, 0.5) gives (0.5, 0.75, 0.25, -0.25).
            const Rect mapped(s.x + s.width * uv.x, s.y + s.height * uv.y, s.width * uv.width, s.height * uv.height);
            sprites_.DrawSimple(raw->sprite, r, mapped, map, color);
        } else {
            sprites_.DrawSimple(nullptr, r, Rect(0, 1, 1, -1), map, color);
        }
        return;
    }
    // The callback's result is not used: a graphic it does not draw is simply left out.
    if (drawOther) drawOther(g, map);
}

} // namespace engine
