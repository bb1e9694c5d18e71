#pragma once
// The visible part of a filled image: the polygon the renderer draws and its area. Radial fills
// sweep from the origin (an edge or corner) clockwise or counter-clockwise.
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

#include <vector>

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Origins as the engine numbers them, per method.
struct OriginHorizontal {
    enum { Left = 0, Right = 1 };
};
struct OriginVertical {
    enum { Bottom = 0, Top = 1 };
};
struct Origin90 {
    enum { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
};
struct Origin180 {
    enum { Bottom = 0, Left = 1, Top = 2, Right = 3 };
};
struct Origin360 {
    enum { Bottom = 0, Right = 1, Top = 2, Left = 3 };
};

class ImageFill {
public:
    // Counter-clockwise polygon of the visible part of r; empty when nothing shows. amount is
    // clamped to [0, 1]; an origin out of range counts as 0.
    static std::vector<Vector2> VisiblePolygon(const Rect& r, FillMethod method, int origin, float amount,
                                               bool clockwise);
    static float Area(const std::vector<Vector2>& polygon);
};

} // namespace engine
