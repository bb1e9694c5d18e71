#pragma once
// Shapes for SDL_RenderGeometry: textured quads and simple polygons (cut into triangles by ear
// clipping, so the non-convex shapes of radial fills draw right), in target pixels.
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

#include <vector>

struct SDL_Texture;

namespace engine {

class SdlDrawList;

class SdlGeometry {
public:
    struct Point {
        Vector2 position; // target pixels, top-left origin
        Vector2 uv;       // texture coordinates, top-left origin
    };

    // Triangle corner indices of a simple polygon in either winding; empty when degenerate.
    static std::vector<int> Triangulate(const std::vector<Vector2>& polygon);

    // A polygon, textured (or flat colour without texture), tinted.
    static void DrawPolygon(SdlDrawList& list, SDL_Texture* texture, const std::vector<Point>& polygon,
                            const Color& color);
    // Corners in order around the quad (either winding).
    static void DrawQuad(SdlDrawList& list, SDL_Texture* texture, const Point (&corners)[4], const Color& color);
};

} // namespace engine
