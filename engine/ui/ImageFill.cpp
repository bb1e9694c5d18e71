/*
 * Turns a fill method, origin and amount into the polygon of a rectangle that shows. Straight
 * fills are cut as smaller boxes; radial fills choose a centre and a range of angles, then share
 * one sweep that joins the centre, the two border points and the corners passed between them.
 * Angles are in degrees, counter-clockwise from the positive x axis, and polygons come out
 * counter-clockwise whichever way the fill turns.
 */
#include "engine/ui/ImageFill.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kDeg = 3.14159265358979323846f / 180.f;

float Wrap360(float a) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs the extra turn to become 270.
    a = std::fmod(a, 360.f);
    return a < 0.f ? a + 360.f : a;
}

// Where a ray from c (inside or on the border of r) at the angle leaves r.
Vector2 Boundary(const Rect& r, Vector2 c, float degrees) {
    float dx = std::cos(degrees * kDeg), dy = std::sin(degrees * kDeg);
    // A direction this close to an axis never reaches the sides parallel to it, and dividing by it
    // would give a huge or meaningless distance. The nearest of the remaining sides is where the
    // ray leaves.
    constexpr float eps = 1e-6f;
    float t = Mathf::Infinity;
    if (dx > eps) t = std::min(t, (r.xMax() - c.x) / dx);
    if (dx < -eps) t = std::min(t, (r.xMin() - c.x) / dx);
    if (dy > eps) t = std::min(t, (r.yMax() - c.y) / dy);
    if (dy < -eps) t = std::min(t, (r.yMin() - c.y) / dy);
    // Rounding can put the start a hair outside the rectangle and make the distance negative; the
    // ray then ends at its start, clamped to the border.
    if (!std::isfinite(t) || t < 0.f) t = 0.f;
    return {std::clamp(c.x + dx * t, r.xMin(), r.xMax()), std::clamp(c.y + dy * t, r.yMin(), r.yMax())};
}

std::vector<Vector2> Radial(const Rect& r, Vector2 c, float lo, float range, float amount, bool clockwise) {
    // The sweep runs through the inside: counter-clockwise from lo, clockwise from lo + range.
    float start = clockwise ? lo + range : lo;
    float dir = clockwise ? -1.f : 1.f;
    float sweep = range * amount;
    std::vector<std::pair<float, Vector2>> points;
    Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    for (Vector2 k : corners) {
        Vector2 d = k - c;
        // A quarter fill is centred on a corner, and that corner has no direction from itself.
        if (d.sqrMagnitude() < 1e-10f) continue;
        // Degrees travelled from the start in the sweep's own direction, so one test and one sort
        // serve both ways. In a square filled from the bottom left, the far corner lies at 45:
        // counter-clockwise gives 45 - 0, clockwise (45 - 90) * -1, also 45. At amount 0.75 the
        // sweep is 67.5, so the corner is included.
        float offset = Wrap360((std::atan2(d.y, d.x) / kDeg - start) * dir);
        // Corners at either end of the sweep are left out because the border points already stand
        // there.
        if (offset > 1e-4f && offset < sweep - 1e-4f) points.emplace_back(offset, k);
    }
    std::sort(points.begin(), points.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Vector2> poly;
    poly.push_back(c);
    poly.push_back(Boundary(r, c, start));
    for (auto& p : points) poly.push_back(p.second);
    poly.push_back(Boundary(r, c, start + dir * sweep));
    if (clockwise) std::reverse(poly.begin(), poly.end());
    return poly;
}

} // namespace

std::vector<Vector2> ImageFill::VisiblePolygon(const Rect& r, FillMethod method, int origin, float amount,
                                               bool clockwise) {
    // Infinity and NaN count as an empty fill, so the clamp sees finite values only.
    amount = Mathf::Clamp01(std::isfinite(amount) ? amount : 0.f);
    if (amount <= 0.f || r.width == 0.f || r.height == 0.f) return {};
    float x0 = r.xMin(), x1 = r.xMax(), y0 = r.yMin(), y1 = r.yMax();
    auto box = [](float a, float b, float c, float d) { return std::vector<Vector2>{{a, b}, {c, b}, {c, d}, {a, d}}; };
    switch (method) {
    case FillMethod::Horizontal: {
        float w = (x1 - x0) * amount;
        return origin == OriginHorizontal::Right ? box(x1 - w, y0, x1, y1) : box(x0, y0, x0 + w, y1);
    }
    case FillMethod::Vertical: {
        float h = (y1 - y0) * amount;
        return origin == OriginVertical::Top ? box(x0, y1 - h, x1, y1) : box(x0, y0, x1, y0 + h);
    }
    case FillMethod::Radial90: {
        // A full fill is the plain box, without the centre as an extra vertex.
        if (amount >= 1.f) return box(x0, y0, x1, y1);
        Vector2 c;
        float lo;
        switch (origin) {
        case Origin90::TopLeft:
            c = {x0, y1};
            // From the top left corner the inside spans -90 (down) to 0 (right); each lo is
            // likewise the lower end of the 90 degrees facing inwards.
            lo = -90.f;
            break;
        case Origin90::TopRight:
            c = {x1, y1};
            lo = 180.f;
            break;
        case Origin90::BottomRight:
            c = {x1, y0};
            lo = 90.f;
            break;
        default:
            c = {x0, y0};
            lo = 0.f;
            break;
        }
        return Radial(r, c, lo, 90.f, amount, clockwise);
    }
    case FillMethod::Radial180: {
        if (amount >= 1.f) return box(x0, y0, x1, y1);
        Vector2 c;
        float lo;
        float mx = (x0 + x1) * 0.5f, my = (y0 + y1) * 0.5f;
        switch (origin) {
        case Origin180::Left:
            c = {x0, my};
            lo = -90.f;
            break;
        case Origin180::Top:
            c = {mx, y1};
            lo = 180.f;
            break;
        case Origin180::Right:
            c = {x1, my};
            lo = 90.f;
            break;
        default:
            c = {mx, y0};
            lo = 0.f;
            break;
        }
        return Radial(r, c, lo, 180.f, amount, clockwise);
    }
    case FillMethod::Radial360: {
        if (amount >= 1.f) return box(x0, y0, x1, y1);
        // The start direction points from the centre to the origin edge.
        float startDir;
        switch (origin) {
        case Origin360::Right: startDir = 0.f; break;
        case Origin360::Top: startDir = 90.f; break;
        case Origin360::Left: startDir = 180.f; break;
        default: startDir = -90.f; break;
        }
        // A clockwise sweep starts at lo + 360, so taking a turn off here makes both directions
        // start at startDir.
        float lo = clockwise ? startDir - 360.f : startDir;
        return Radial(r, r.center(), lo, 360.f, amount, clockwise);
    }
    }
    return {};
}

// Shoelace sum, closed by the modulo. The absolute value makes the winding irrelevant, and fewer
// than three points give 0.
float ImageFill::Area(const std::vector<Vector2>& p) {
    double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vector2& u = p[i];
        const Vector2& v = p[(i + 1) % p.size()];
        a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
    }
    return static_cast<float>(std::abs(a) * 0.5);
}

} // namespace engine
