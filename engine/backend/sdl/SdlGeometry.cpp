/*
 * Turns quads and polygons in target pixels into draw list commands. A quad is first tried as a
 * plain copy and otherwise sent as four triangles; a polygon with more corners is cut into
 * triangles by ear clipping, and one with exactly four goes the quad way. Nothing is kept between
 * calls.
 */
#include "engine/backend/sdl/SdlGeometry.h"

#include "engine/backend/sdl/SdlDrawList.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); }

// Twice the signed area of the triangle: (0,0), (1,0), (0,1) gives 1, and the reverse order gives
// -1. Its sign tells which way the corner at b turns.
double Cross(Vector2 a, Vector2 b, Vector2 c) {
    return (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
           (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
}

// Strict on all sides: a point on an edge or a corner is not inside. The triangle must have a
// positive turn.
bool Inside(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) > 0 && Cross(b, c, p) > 0 && Cross(c, a, p) > 0;
}

bool Near(float a, float b) { return std::fabs(a - b) < 1e-3f; }

// An upright rectangle showing an upright, whole-texel part of the texture (flipped or not)
// is a plain copy: the renderer's blitter draws it far faster than triangles on the software
// renderer, and the same on the others. Returns false for any other quad.
bool CopyUpright(SdlDrawList& list, SDL_Texture* texture, const SdlGeometry::Point (&q)[4], SDL_Color c) {
    if (!texture) return false;
    float x0 = q[0].position.x, x1 = x0, y0 = q[0].position.y, y1 = y0;
    for (const auto& p : q) {
        x0 = std::min(x0, p.position.x);
        x1 = std::max(x1, p.position.x);
        y0 = std::min(y0, p.position.y);
        y1 = std::max(y1, p.position.y);
    }
    // Written as a negation so that NaN sizes are refused along with boxes under one pixel.
    if (!(x1 - x0 >= 1.f && y1 - y0 >= 1.f)) return false;
    // Every corner on a corner of the box, u following x and v following y.
    float uAt[2] = {-1.f, -1.f}, vAt[2] = {-1.f, -1.f};
    // Each corner of the box may be taken once, so four points pass only if they cover all four
    // corners.
    bool seen[2][2] = {};
    for (const auto& p : q) {
        const int ix = Near(p.position.x, x0) ? 0 : Near(p.position.x, x1) ? 1 : -1;
        const int iy = Near(p.position.y, y0) ? 0 : Near(p.position.y, y1) ? 1 : -1;
        if (ix < 0 || iy < 0 || seen[ix][iy]) return false;
        seen[ix][iy] = true;
        // -1 means not set yet. The first point on a side sets its u, and the second must agree,
        // so a texture turned by 90 degrees is refused.
        if (uAt[ix] < -0.5f)
            uAt[ix] = p.uv.x;
        else if (!Near(uAt[ix], p.uv.x))
            return false;
        if (vAt[iy] < -0.5f)
            vAt[iy] = p.uv.y;
        else if (!Near(vAt[iy], p.uv.y))
            return false;
    }
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return false;
    const float su0 = std::min(uAt[0], uAt[1]) * tw, su1 = std::max(uAt[0], uAt[1]) * tw;
    const float sv0 = std::min(vAt[0], vAt[1]) * th, sv1 = std::max(vAt[0], vAt[1]) * th;
    // Allows a hundredth of a texel for rounding: on a texture 64 wide, u 0.25 is texel 16 and
    // passes, while 0.26 is 16.64 and does not.
    auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-2f; };
    if (!whole(su0) || !whole(su1) || !whole(sv0) || !whole(sv1)) return false;
    const SDL_Rect src{static_cast<int>(std::round(su0)), static_cast<int>(std::round(sv0)),
                       static_cast<int>(std::round(su1 - su0)), static_cast<int>(std::round(sv1 - sv0))};
    // Coordinates outside the texture, as used for tiling, are left to the triangles.
    if (src.w <= 0 || src.h <= 0 || src.x < 0 || src.y < 0 || src.x + src.w > tw || src.y + src.h > th) return false;
    const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
    // The source rectangle is always upright, so a larger u on the left or a larger v at the top
    // becomes a flip.
    const int flip = (uAt[0] > uAt[1] ? SDL_FLIP_HORIZONTAL : 0) | (vAt[0] > vAt[1] ? SDL_FLIP_VERTICAL : 0);
    list.CopyEx(texture, &src, dst, c, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return true;
}

} // namespace

// Cuts off one convex corner at a time while no other point lies in its triangle. The square
// (0,0), (1,0), (1,1), (0,1) gives 3,0,1 and then 1,2,3. The indices refer to the caller's points.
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
    // The sum is twice the area; near zero the points have no usable winding.
    if (std::abs(area) < 1e-9) return out;
    // Work counter-clockwise.
    std::vector<int> idx(n);
    // Walks a negative winding backwards, so that convex corners have a positive turn below.
    for (int i = 0; i < n; ++i) idx[i] = area > 0 ? i : n - 1 - i;
    int guard = 0;
    // Each pass removes one corner or ends the loop; the guard is a second bound on the work.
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
                // Corners are skipped by index. Another point at the same place as a corner is not
                // strictly inside and does not block the ear.
                if (p == a || p == b || p == c) continue;
                if (Inside(polygon[p], polygon[a], polygon[b], polygon[c])) ear = false;
            }
            if (!ear) continue;
            out.insert(out.end(), {a, b, c});
            idx.erase(idx.begin() + i);
            cut = true;
            // The list has shrunk, so m and the neighbours are stale and the scan starts over.
            break;
        }
        if (!cut) break; // not simple: draw what was cut
    }
    // The last three corners are a triangle themselves, left out when they lie on one line.
    if (idx.size() == 3 && Cross(polygon[idx[0]], polygon[idx[1]], polygon[idx[2]]) != 0) {
        out.insert(out.end(), {idx[0], idx[1], idx[2]});
    }
    return out;
}

void SdlGeometry::DrawPolygon(SdlDrawList& list, SDL_Texture* texture, const std::vector<Point>& polygon,
                              const Color& color) {
    if (polygon.size() < 3 || color.a <= 0) return;
    if (polygon.size() == 4) {
        // Four-cornered fills are convex boxes or quarter sweeps: drawn as quads, for the reason there.
        const Point q[4] = {polygon[0], polygon[1], polygon[2], polygon[3]};
        return DrawQuad(list, texture, q, color);
    }
    std::vector<Vector2> pos;
    pos.reserve(polygon.size());
    for (const auto& p : polygon) pos.push_back(p.position);
    // The indices fit the vertices built below because both keep the polygon's order.
    const std::vector<int> tris = Triangulate(pos);
    if (tris.empty()) return;
    const SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    std::vector<SDL_Vertex> v;
    v.reserve(polygon.size());
    for (const auto& p : polygon) v.push_back(SDL_Vertex{{p.position.x, p.position.y}, c, {p.uv.x, p.uv.y}});
    list.Geometry(texture, v.data(), static_cast<int>(v.size()), tris.data(), static_cast<int>(tris.size()));
}

void SdlGeometry::DrawQuad(SdlDrawList& list, SDL_Texture* texture, const Point (&corners)[4], const Color& color) {
    if (color.a <= 0) return;
    const SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    if (CopyUpright(list, texture, corners, c)) return;
    // Four triangles round the centre, not two: SDL's software renderer turns a two-triangle
    // axis-aligned quad into a blit that gets the texture wrong unless the corners come in one
    // particular order.
    SDL_Vertex v[5];
    // The centre takes the mean of the corners in position and in uv alike.
    Vector2 mid{}, midUv{};
    for (int i = 0; i < 4; ++i) {
        v[i] = SDL_Vertex{{corners[i].position.x, corners[i].position.y}, c, {corners[i].uv.x, corners[i].uv.y}};
        mid = mid + corners[i].position * 0.25f;
        midUv = midUv + corners[i].uv * 0.25f;
    }
    v[4] = SDL_Vertex{{mid.x, mid.y}, c, {midUv.x, midUv.y}};
    // Each edge forms a triangle with the centre, vertex 4.
    const int tris[12] = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
    list.Geometry(texture, v, 5, tris, 12);
}

} // namespace engine
