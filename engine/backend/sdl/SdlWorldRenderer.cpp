/*
 * Draws the scene into a draw list: Draw clears it, gathers what is enabled and has something to
 * show, sorts that back to front and hands each item to the routine for its kind. Those routines
 * take world positions through the camera to pixels and flip y, because the camera counts up from
 * the bottom and the list down from the top. Colours are multiplied by the material's where there
 * is one. The only thing kept between frames is the dot texture that all particles share.
 */
#include "engine/backend/sdl/SdlWorldRenderer.h"

#include "engine/backend/sdl/SdlDrawList.h"
#include "engine/backend/sdl/SdlGeometry.h"
#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <variant>

namespace engine {

namespace {

// Clamps to 0..1 and rounds to the nearest step by adding a half before the cast: 0.5 becomes 128.
Uint8 Byte(float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); }
Color Times(const Color& a, const Color& b) { return Color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Paints in white so that the colour given at drawing time tints it fully. For size 32 the centre
// is 15.5 and distances are divided by 16, so the corners come out beyond 1 and are clamped to
// transparent.
PixelBuffer PaintDot(int size) {
    PixelBuffer p(size, size);
    const float c = (size - 1) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x - c, y - c) / (size * 0.5f);
            const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            // The square root keeps the middle fuller and steepens the rim: halfway out, alpha is
            // about 180 where a straight fade would give 128.
            p.At(x, y) = {255, 255, 255, static_cast<std::uint8_t>(std::lround(255 * std::sqrt(a)))};
        }
    }
    return p;
}

// One thing to draw with its sort keys; the pointers are borrowed for the length of a single Draw.
struct Item {
    int order;
    float z;
    std::variant<SpriteRenderer*, LineRenderer*, ParticleSystem*> what;
};

} // namespace

// The dot comes straight from MakeTexture and is in no cache, so it is freed here, which has to
// happen before the renderer is destroyed.
SdlWorldRenderer::~SdlWorldRenderer() {
    if (dot_) SDL_DestroyTexture(dot_);
}

bool SdlWorldRenderer::Draw(int width, int height) {
    (void)width;
    Camera* cam = Camera::main();
    if (!cam) return false;
    const Color bg = cam->backgroundColor;
    // The background's own alpha is ignored: the frame is cleared opaque.
    list_.Clear(SDL_Color{Byte(bg.r), Byte(bg.g), Byte(bg.b), 255});

    std::vector<Item> items;
    for (SpriteRenderer* r : FindObjectsOfType<SpriteRenderer>()) {
        // DrawSprite dereferences the sprite without checking, so renderers without one must be
        // left out here.
        if (r->isActiveAndEnabled() && r->sprite) items.push_back({r->sortingOrder, r->transform()->position().z, r});
    }
    for (LineRenderer* r : FindObjectsOfType<LineRenderer>()) {
        // A segment needs two ends, and DrawLine relies on having at least one point when it
        // closes a loop.
        if (r->isActiveAndEnabled() && r->positionCount() >= 2)
            items.push_back({r->sortingOrder, r->transform()->position().z, r});
    }
    for (ParticleSystem* p : FindObjectsOfType<ParticleSystem>()) {
        if (!p->isActiveAndEnabled() || p->particleCount() == 0) continue;
        // A renderer on the same object gives the particles its sorting order.
        Renderer* r = p->GetComponent<Renderer>();
        items.push_back({r ? r->sortingOrder : 0, p->transform()->position().z, p});
    }
    // Larger z is farther and goes first, so at equal order z 5 is drawn beneath z 0. The sort
    // must be stable: full ties keep the order gathered above, sprites before lines before
    // particles.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.z > b.z;
    });
    const float h = static_cast<float>(height);
    for (const Item& it : items) {
        if (auto* s = std::get_if<SpriteRenderer*>(&it.what))
            DrawSprite(**s, *cam, h);
        else if (auto* l = std::get_if<LineRenderer*>(&it.what))
            DrawLine(**l, *cam, h);
        else if (auto* p = std::get_if<ParticleSystem*>(&it.what))
            DrawParticles(**p, *cam, h);
    }
    return true;
}

void SdlWorldRenderer::DrawSprite(SpriteRenderer& r, const Camera& cam, float h) {
    Transform* t = r.transform();
    // Takes a point from the sprite's own space to target pixels; with a height of 960, a screen y
    // of 100 becomes 860.
    auto map = [&](Vector2 p) {
        const Vector3 s = cam.WorldToScreenPoint(t->TransformPoint(Vector3(p.x, p.y, 0)));
        return Vector2{s.x, h - s.y};
    };
    Color c = r.color;
    if (r.sharedMaterial) c = Times(c, r.sharedMaterial->color);
    const Bounds b = r.localBounds();
    const Rect local(b.min().x, b.min().y, b.size().x, b.size().y);
    const Sprite& s = *r.sprite;
    // A sprite without a usable scale is treated as having 100 pixels to the unit.
    const float unitsPerPixel = s.pixelsPerUnit > 0 ? 1.0f / s.pixelsPerUnit : 0.01f;
    if (r.drawMode == SpriteDrawMode::Sliced) {
        sprites_.DrawSliced(r.sprite, local, unitsPerPixel, map, c);
    } else if (r.drawMode == SpriteDrawMode::Tiled) {
        sprites_.DrawTiled(r.sprite, local, unitsPerPixel, map, c);
    } else {
        Rect uv = SdlSpriteDrawing::UvOf(s);
        // Starting at the far edge with a negative width mirrors the picture while the quad stays
        // put: x 0.25 with width 0.5 becomes x 0.75 with width -0.5.
        if (r.flipX) uv = Rect(uv.x + uv.width, uv.y, -uv.width, uv.height);
        if (r.flipY) uv = Rect(uv.x, uv.y + uv.height, uv.width, -uv.height);
        sprites_.DrawSimple(r.sprite, local, uv, map, c);
    }
}

void SdlWorldRenderer::DrawLine(LineRenderer& r, const Camera& cam, float h) {
    const int n = r.positionCount();
    std::vector<Vector2> pts;
    pts.reserve(n + 1);
    for (int i = 0; i < n; ++i) {
        const Vector3 s = cam.WorldToScreenPoint(r.WorldPosition(i));
        pts.push_back({s.x, h - s.y});
    }
    // Repeating the first point adds the closing segment: four points then give four segments
    // instead of three.
    if (r.loop) pts.push_back(pts.front());
    // World units to pixels: the camera's vertical scale.
    const float unit =
        cam.orthographicSize > 0 ? static_cast<float>(cam.pixelHeight()) / (2.0f * cam.orthographicSize) : 1.0f;
    const Color tint = r.sharedMaterial ? r.sharedMaterial->color : Color::white();
    const int segments = static_cast<int>(pts.size()) - 1;
    for (int i = 0; i < segments; ++i) {
        // Width and colour are sampled by segment number, not by distance: of four segments, the
        // second runs from 0.25 to 0.5 however long it is.
        const float t0 = static_cast<float>(i) / segments, t1 = static_cast<float>(i + 1) / segments;
        const Vector2 a = pts[i], b = pts[i + 1];
        Vector2 d{b.x - a.x, b.y - a.y};
        const float len = std::hypot(d.x, d.y);
        // Coinciding points have no direction, and the division by len below would fail.
        if (len < 1e-4f) continue;
        // The unit normal to the segment; each end is pushed half its width along it to both
        // sides, so the quad can taper.
        const Vector2 nrm{-d.y / len, d.x / len};
        const float w0 = r.WidthAt(t0) * unit * 0.5f, w1 = r.WidthAt(t1) * unit * 0.5f;
        const Color c0 = Times(r.ColorAt(t0), tint), c1 = Times(r.ColorAt(t1), tint);
        SDL_Vertex v[4] = {
            {{a.x + nrm.x * w0, a.y + nrm.y * w0}, {Byte(c0.r), Byte(c0.g), Byte(c0.b), Byte(c0.a)}, {0, 0}},
            {{b.x + nrm.x * w1, b.y + nrm.y * w1}, {Byte(c1.r), Byte(c1.g), Byte(c1.b), Byte(c1.a)}, {1, 0}},
            {{b.x - nrm.x * w1, b.y - nrm.y * w1}, {Byte(c1.r), Byte(c1.g), Byte(c1.b), Byte(c1.a)}, {1, 1}},
            {{a.x - nrm.x * w0, a.y - nrm.y * w0}, {Byte(c0.r), Byte(c0.g), Byte(c0.b), Byte(c0.a)}, {0, 1}},
        };
        // Two triangles sharing the diagonal from corner 0 to corner 2.
        const int tris[6] = {0, 1, 2, 0, 2, 3};
        list_.Geometry(nullptr, v, 4, tris, 6);
    }
}

void SdlWorldRenderer::DrawParticles(ParticleSystem& p, const Camera& cam, float h) {
    // Made on first use; if that fails, these particles are skipped and the next call tries again.
    if (!dot_) dot_ = SdlTextureCache::MakeTexture(list_.renderer(), PaintDot(32));
    if (!dot_) return;
    std::vector<Particle> ps;
    p.GetParticles(ps);
    // The view is twice orthographicSize units high, so 960 pixels at size 5 give 96 pixels per
    // unit.
    const float unit =
        cam.orthographicSize > 0 ? static_cast<float>(cam.pixelHeight()) / (2.0f * cam.orthographicSize) : 1.0f;
    Renderer* r = p.GetComponent<Renderer>();
    const Color tint = r && r->sharedMaterial ? r->sharedMaterial->color : Color::white();
    for (const Particle& particle : ps) {
        const Vector3 s = cam.WorldToScreenPoint(p.WorldPosition(particle));
        // At 96 pixels per unit, a particle of size 0.5 reaches 24 pixels each way from its
        // centre.
        const float half = particle.startSize * unit * 0.5f;
        const Vector2 c{s.x, h - s.y};
        const SdlGeometry::Point q[4] = {{{c.x - half, c.y - half}, {0, 0}},
                                         {{c.x + half, c.y - half}, {1, 0}},
                                         {{c.x + half, c.y + half}, {1, 1}},
                                         {{c.x - half, c.y + half}, {0, 1}}};
        SdlGeometry::DrawQuad(list_, dot_, q, Times(particle.startColor, tint));
    }
}

} // namespace engine
