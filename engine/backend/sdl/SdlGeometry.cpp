#include "engine/backend/sdl/SdlGeometry.h"

#include <SDL.h>

#include <cmath>

namespace engine {

namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); }

double Cross(Vector2 a, Vector2 b, Vector2 c) {
    return (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
           (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
}

bool Inside(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) > 0 && Cross(b, c, p) > 0 && Cross(c, a, p) > 0;
}

} // namespace

std::vector<int> SdlGeometry::Triangulate(const std::vector<Vector2>& polygon) {
    const int n = static_cast<int>(polygon.size());
    std::vector<int> out;
    if (n < 3) return out;
    double area = 0;
    for (int i = 0; i < n; ++i) {
        const Vector2& u = polygon[i];
        const Vector2& v = polygon[(i + 1) % n];
        area += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
    }
    if (std::abs(area) < 1e-9) return out;
    // Work counter-clockwise.
    std::vector<int> idx(n);
    for (int i = 0; i < n; ++i) idx[i] = area > 0 ? i : n - 1 - i;
    int guard = 0;
    while (idx.size() > 3 && guard++ < n * n) {
        bool cut = false;
        const int m = static_cast<int>(idx.size());
        for (int i = 0; i < m; ++i) {
            const int a = idx[(i + m - 1) % m], b = idx[i], c = idx[(i + 1) % m];
            const double turn = Cross(polygon[a], polygon[b], polygon[c]);
            if (turn < 0) continue; // reflex corner
            if (turn == 0) {        // a straight corner adds nothing
                idx.erase(idx.begin() + i);
                cut = true;
                break;
            }
            bool ear = true;
            for (int j = 0; j < m && ear; ++j) {
                const int p = idx[j];
                if (p == a || p == b || p == c) continue;
                if (Inside(polygon[p], polygon[a], polygon[b], polygon[c])) ear = false;
            }
            if (!ear) continue;
            out.insert(out.end(), {a, b, c});
            idx.erase(idx.begin() + i);
            cut = true;
            break;
        }
        if (!cut) break; // not simple: draw what was cut
    }
    if (idx.size() == 3 && Cross(polygon[idx[0]], polygon[idx[1]], polygon[idx[2]]) != 0) {
        out.insert(out.end(), {idx[0], idx[1], idx[2]});
    }
    return out;
}

void SdlGeometry::DrawPolygon(SDL_Renderer* renderer, SDL_Texture* texture, const std::vector<Point>& polygon,
                              const Color& color) {
    if (polygon.size() < 3 || color.a <= 0) return;
    if (polygon.size() == 4) {
        // Four-cornered fills are convex boxes or quarter sweeps: drawn as quads, for the reason there.
        const Point q[4] = {polygon[0], polygon[1], polygon[2], polygon[3]};
        return DrawQuad(renderer, texture, q, color);
    }
    std::vector<Vector2> pos;
    pos.reserve(polygon.size());
    for (const auto& p : polygon) pos.push_back(p.position);
    const std::vector<int> tris = Triangulate(pos);
    if (tris.empty()) return;
    const SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    std::vector<SDL_Vertex> v;
    v.reserve(polygon.size());
    for (const auto& p : polygon) v.push_back(SDL_Vertex{{p.position.x, p.position.y}, c, {p.uv.x, p.uv.y}});
    SDL_RenderGeometry(renderer, texture, v.data(), static_cast<int>(v.size()), tris.data(), static_cast<int>(tris.size()));
}

void SdlGeometry::DrawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const Point (&corners)[4], const Color& color) {
    if (color.a <= 0) return;
    const SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    // Four triangles round the centre, not two: SDL's software renderer turns a two-triangle
    // axis-aligned quad into a blit that gets the texture wrong unless the corners come in one
    // particular order.
    SDL_Vertex v[5];
    Vector2 mid{}, midUv{};
    for (int i = 0; i < 4; ++i) {
        v[i] = SDL_Vertex{{corners[i].position.x, corners[i].position.y}, c, {corners[i].uv.x, corners[i].uv.y}};
        mid = mid + corners[i].position * 0.25f;
        midUv = midUv + corners[i].uv * 0.25f;
    }
    v[4] = SDL_Vertex{{mid.x, mid.y}, c, {midUv.x, midUv.y}};
    const int tris[12] = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
    SDL_RenderGeometry(renderer, texture, v, 5, tris, 12);
}

} // namespace engine
