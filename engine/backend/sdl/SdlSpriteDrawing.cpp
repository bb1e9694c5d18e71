/*
 * Turns sprites and flat colours into textured quads and polygons on a shared draw list. Each
 * shape is worked out in local space with y growing upwards, paired with texture coordinates, and
 * only then are its corners sent through the mapping, so rotation and scale need no special
 * handling here. Slicing and tiling fall back to a single stretched quad when they have nothing to
 * divide or too much to repeat.
 */
#include "engine/backend/sdl/SdlSpriteDrawing.h"

#include "engine/backend/sdl/SdlGeometry.h"
#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Null has two meanings that callers must tell apart: with no sprite they go on and draw a flat
// colour, with a sprite that has no texture they draw nothing.
SDL_Texture* SdlSpriteDrawing::TextureOf(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite) return nullptr;
    const Sprite* s = sprite.get();
    return textures_.Get(sprite, [s] { return &s->pixels(); });
}

// The height is negative because v falls as the picture goes up. In a 100 by 50 texture, a
// textureRect of (10, 5, 20, 10) gives (0.1, 0.9, 0.2, -0.2), so v runs from 0.9 at the bottom to
// 0.7 at the top. Empty pixels give the whole texture and avoid a division by zero.
Rect SdlSpriteDrawing::UvOf(const Sprite& sprite) {
    const PixelBuffer& p = sprite.pixels();
    if (p.Empty()) return Rect(0, 1, 1, -1);
    const float pw = static_cast<float>(p.width), ph = static_cast<float>(p.height);
    const Rect r = sprite.textureRect;
    // textureRect counts rows from the bottom, textures from the top.
    return Rect(r.x / pw, (ph - r.y) / ph, r.width / pw, -r.height / ph);
}

void SdlSpriteDrawing::DrawSimple(const std::shared_ptr<Sprite>& sprite, const Rect& local, const Rect& uv,
                                  const Mapping& map, const Color& color) {
    SDL_Texture* t = TextureOf(sprite);
    if (sprite && !t) return; // a sprite with no pixels draws nothing
    const float x0 = local.x, y0 = local.y, x1 = local.x + local.width, y1 = local.y + local.height;
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    // Corners go round from the bottom-left through bottom-right and top-right to top-left; each
    // must keep its own texture corner or the picture twists.
    const SdlGeometry::Point q[4] = {
        {map({x0, y0}), {u0, v0}}, {map({x1, y0}), {u1, v0}}, {map({x1, y1}), {u1, v1}}, {map({x0, y1}), {u0, v1}}};
    SdlGeometry::DrawQuad(list_, t, q, color);
}

void SdlSpriteDrawing::DrawSliced(const std::shared_ptr<Sprite>& sprite, const Rect& local, float unitsPerPixel,
                                  const Mapping& map, const Color& color, bool fillCenter) {
    if (!sprite) return DrawSimple(sprite, local, Rect(0, 1, 1, -1), map, color);
    const auto& b = sprite->border;
    if (b.left <= 0 && b.right <= 0 && b.top <= 0 && b.bottom <= 0)
        return DrawSimple(sprite, local, UvOf(*sprite), map, color);
    const Rect uv = UvOf(*sprite);
    const Vector2 size = sprite->size();
    // Borders shrink together when the rectangle is smaller than both of them.
    float l = b.left * unitsPerPixel, r = b.right * unitsPerPixel, bo = b.bottom * unitsPerPixel,
          to = b.top * unitsPerPixel;
    const float w = std::abs(local.width), h = std::abs(local.height);
    // Two borders of 10 in a width of 15 give a factor of 0.75, so each becomes 7.5 and the middle
    // column has no width left.
    if (l + r > w && l + r > 0) {
        const float k = w / (l + r);
        l *= k;
        r *= k;
    }
    if (bo + to > h && bo + to > 0) {
        const float k = h / (bo + to);
        bo *= k;
        to *= k;
    }
    const float xs[4] = {local.x, local.x + l, local.x + local.width - r, local.x + local.width};
    const float ys[4] = {local.y, local.y + bo, local.y + local.height - to, local.y + local.height};
    // Texture cuts use the full borders, not the shrunken ones, so a tight corner is squeezed
    // rather than cropped. With a size of 40 and borders of 10, the cuts fall at 0, 0.25, 0.75 and
    // 1 of the sprite's width.
    const float us[4] = {uv.x, uv.x + uv.width * (b.left / size.x), uv.x + uv.width * (1 - b.right / size.x),
                         uv.x + uv.width};
    const float vs[4] = {uv.y, uv.y + uv.height * (b.bottom / size.y), uv.y + uv.height * (1 - b.top / size.y),
                         uv.y + uv.height};
    SDL_Texture* t = TextureOf(sprite);
    if (!t) return;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            // Empty cells are skipped, such as the left column when the left border is 0.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            const SdlGeometry::Point q[4] = {{map({xs[i], ys[j]}), {us[i], vs[j]}},
                                             {map({xs[i + 1], ys[j]}), {us[i + 1], vs[j]}},
                                             {map({xs[i + 1], ys[j + 1]}), {us[i + 1], vs[j + 1]}},
                                             {map({xs[i], ys[j + 1]}), {us[i], vs[j + 1]}}};
            SdlGeometry::DrawQuad(list_, t, q, color);
        }
    }
}

void SdlSpriteDrawing::DrawTiled(const std::shared_ptr<Sprite>& sprite, const Rect& local, float unitsPerPixel,
                                 const Mapping& map, const Color& color) {
    if (!sprite) return DrawSimple(sprite, local, Rect(0, 1, 1, -1), map, color);
    const float tw = sprite->size().x * unitsPerPixel, th = sprite->size().y * unitsPerPixel;
    // Too many tiles would stall the frame: past that, stretch once.
    if (tw <= 0 || th <= 0 || (local.width / tw) * (local.height / th) > 4096) {
        return DrawSimple(sprite, local, UvOf(*sprite), map, color);
    }
    const Rect uv = UvOf(*sprite);
    // The small slack keeps float rounding from adding a sliver of a tile at the far edge.
    for (float y = local.y; y < local.y + local.height - 1e-4f; y += th) {
        for (float x = local.x; x < local.x + local.width - 1e-4f; x += tw) {
            // The last column and row are cropped, not squeezed: tiles of 32 across 80 have widths
            // 32, 32 and 16, and the last takes half of the texture width.
            const float w = std::min(tw, local.x + local.width - x), h = std::min(th, local.y + local.height - y);
            DrawSimple(sprite, Rect(x, y, w, h), Rect(uv.x, uv.y, uv.width * (w / tw), uv.height * (h / th)), map,
                       color);
        }
    }
}

void SdlSpriteDrawing::DrawPolygon(const std::shared_ptr<Sprite>& sprite, const Rect& local,
                                   const std::vector<Vector2>& polygon, const Mapping& map, const Color& color) {
    // The zero-size check also protects the divisions by width and height below.
    if (polygon.size() < 3 || local.width == 0 || local.height == 0) return;
    SDL_Texture* t = TextureOf(sprite);
    if (sprite && !t) return;
    const Rect uv = sprite ? UvOf(*sprite) : Rect(0, 1, 1, -1);
    std::vector<SdlGeometry::Point> pts;
    pts.reserve(polygon.size());
    for (Vector2 p : polygon) {
        // Texture coordinates follow each point's place in the whole rectangle, so changing the
        // polygon uncovers more or less of the picture without moving it.
        const float fx = (p.x - local.x) / local.width, fy = (p.y - local.y) / local.height;
        pts.push_back({map(p), {uv.x + uv.width * fx, uv.y + uv.height * fy}});
    }
    SdlGeometry::DrawPolygon(list_, t, pts, color);
}

} // namespace engine
