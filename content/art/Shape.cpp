/*
 * Describes 2D shapes by signed distance, so a caller can ask how far a pixel lies from the edge.
 * The factories fill shared fields, whose meaning depends on kind_, and store a plain bounding box
 * in raw_. Inflated and Translated return copies that differ only in inflate_ or offset_. Distance
 * undoes the offset, lets RawDistance pick the formula for the kind, then takes off the inflation;
 * Bounds applies the same two values to raw_.
 */
#include "content/art/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::art {

using engine::Vector2;

namespace {
float Len(float x, float y) { return std::sqrt(x * x + y * y); }
} // namespace

Shape Shape::Circle(Vector2 centre, float radius) {
    Shape s;
    s.kind_ = Kind::Circle;
    s.a_ = centre;
    s.r1_ = radius;
    s.raw_ = {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
    return s;
}

Shape Shape::Ellipse(Vector2 centre, float rx, float ry, float angle) {
    Shape s;
    s.kind_ = Kind::Ellipse;
    s.a_ = centre;
    // RawDistance divides by both radii and their squares, so neither may reach zero.
    s.r1_ = std::max(rx, 1e-3f);
    s.r2_ = std::max(ry, 1e-3f);
    s.cos_ = std::cos(angle);
    s.sin_ = std::sin(angle);
    float ex = std::sqrt(rx * rx * s.cos_ * s.cos_ + ry * ry * s.sin_ * s.sin_);
    float ey = std::sqrt(rx * rx * s.sin_ * s.sin_ + ry * ry * s.cos_ * s.cos_);
    s.raw_ = {centre.x - ex, centre.y - ey, centre.x + ex, centre.y + ey};
    return s;
}

Shape Shape::RoundedRect(float x, float y, float w, float h, float radius) {
    Shape s;
    s.kind_ = Kind::RoundedRect;
    s.a_ = {x + w * 0.5f, y + h * 0.5f};
    s.b_ = {w * 0.5f, h * 0.5f};
    // Keeps the corners from overlapping: w 10, h 4 and radius 5 give 2. Neither side may be
    // negative, because std::clamp needs ordered limits.
    s.r1_ = std::clamp(radius, 0.f, std::min(w, h) * 0.5f);
    s.raw_ = {x, y, x + w, y + h};
    return s;
}

Shape Shape::Capsule(Vector2 a, Vector2 b, float radius) {
    Shape s;
    s.kind_ = Kind::Capsule;
    s.a_ = a;
    s.b_ = b;
    s.r1_ = radius;
    s.raw_ = {std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius, std::max(a.x, b.x) + radius,
              std::max(a.y, b.y) + radius};
    return s;
}

Shape Shape::Polygon(std::vector<Vector2> points) {
    Shape s;
    s.kind_ = Kind::Polygon;
    // An empty list gets one default point, since points_[0] is read below and RawDistance starts
    // at index n - 1.
    if (points.empty()) points.push_back({});
    s.raw_ = {points[0].x, points[0].y, points[0].x, points[0].y};
    for (Vector2 p : points) {
        s.raw_.x0 = std::min(s.raw_.x0, p.x);
        s.raw_.y0 = std::min(s.raw_.y0, p.y);
        s.raw_.x1 = std::max(s.raw_.x1, p.x);
        s.raw_.y1 = std::max(s.raw_.y1, p.y);
    }
    s.points_ = std::move(points);
    return s;
}

Shape Shape::Star(Vector2 centre, float outer, float inner, int points, float angle, float rounding) {
    points = std::max(points, 3);
    // Shrink first so rounding the tips keeps the star its asked size.
    float o = std::max(outer - rounding, 0.f), in = std::max(inner - rounding * 0.5f, 0.f);
    std::vector<Vector2> pts;
    pts.reserve(static_cast<std::size_t>(points) * 2);
    for (int i = 0; i < points * 2; ++i) {
        // The quarter turn back puts the first tip at the top, as y points down. Five points give
        // ten corners 36 degrees apart, tips on even i and notches on odd.
        float t = angle - std::numbers::pi_v<float> * 0.5f + std::numbers::pi_v<float> * static_cast<float>(i) / points;
        float r = (i % 2 == 0) ? o : in;
        pts.push_back({centre.x + std::cos(t) * r, centre.y + std::sin(t) * r});
    }
    return Polygon(std::move(pts)).Inflated(rounding);
}

Shape Shape::Heart(Vector2 centre, float size) {
    Shape s;
    s.kind_ = Kind::Heart;
    s.r1_ = size / 1.22f; // the unit heart is about 1.22 wide and 1.1 tall
    // Origin of the unit heart is its bottom tip.
    s.a_ = {centre.x, centre.y + 0.53f * s.r1_};
    s.raw_ = {centre.x - 0.62f * s.r1_, centre.y - 0.58f * s.r1_, centre.x + 0.62f * s.r1_, centre.y + 0.55f * s.r1_};
    return s;
}

Shape Shape::Droplet(Vector2 centre, float size) {
    Shape s;
    s.kind_ = Kind::Droplet;
    s.r1_ = 0.33f * size;
    s.r2_ = 0.015f * size;
    // Both radii and the gap between their centres add up to size: 33, 1.5 and 65.5 for 100. size
    // must be above zero, because RawDistance divides by h_.
    s.h_ = size - s.r1_ - s.r2_;
    s.a_ = {centre.x, centre.y + size * 0.5f - s.r1_}; // centre of the round bottom
    s.raw_ = {centre.x - s.r1_, centre.y - size * 0.5f, centre.x + s.r1_, centre.y + size * 0.5f};
    return s;
}

Shape Shape::Inflated(float r) const {
    Shape s = *this;
    s.inflate_ += r;
    return s;
}

Shape Shape::Translated(Vector2 by) const {
    Shape s = *this;
    s.offset_ += by;
    return s;
}

RectF Shape::Bounds() const {
    // Shrinking keeps the full raw box, which still encloses the smaller shape.
    float g = std::max(inflate_, 0.f);
    return {raw_.x0 - g + offset_.x, raw_.y0 - g + offset_.y, raw_.x1 + g + offset_.x, raw_.y1 + g + offset_.y};
}

float Shape::Distance(float x, float y) const { return RawDistance(x - offset_.x, y - offset_.y) - inflate_; }

float Shape::RawDistance(float x, float y) const {
    switch (kind_) {
    case Kind::Circle: return Len(x - a_.x, y - a_.y) - r1_;
    case Kind::Ellipse: {
        float dx = x - a_.x, dy = y - a_.y;
        float px = dx * cos_ + dy * sin_, py = -dx * sin_ + dy * cos_;
        // A close estimate of the true distance, good enough for edge coverage.
        float k0 = Len(px / r1_, py / r2_);
        float k1 = Len(px / (r1_ * r1_), py / (r2_ * r2_));
        // At the centre k1 is zero, so the division is skipped and the depth is the smaller
        // radius.
        if (k1 < 1e-6f) return -std::min(r1_, r2_);
        return k0 * (k0 - 1.f) / k1;
    }
    case Kind::RoundedRect: {
        // abs folds the four corners into one, and q is measured from that corner's arc centre. In
        // the middle of a 20 by 10 box with radius 2, q is (-8, -3) and the result is -3 - 2 = -5.
        float qx = std::abs(x - a_.x) - b_.x + r1_, qy = std::abs(y - a_.y) - b_.y + r1_;
        return Len(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - r1_;
    }
    case Kind::Capsule: {
        float pax = x - a_.x, pay = y - a_.y, bax = b_.x - a_.x, bay = b_.y - a_.y;
        float lenSq = bax * bax + bay * bay;
        // h is the nearest spot along the segment, held between its ends; equal ends use 0, which
        // avoids dividing by zero and leaves a circle.
        float h = lenSq > 1e-8f ? std::clamp((pax * bax + pay * bay) / lenSq, 0.f, 1.f) : 0.f;
        return Len(pax - bax * h, pay - bay * h) - r1_;
    }
    case Kind::Polygon: {
        const std::size_t n = points_.size();
        float d = (x - points_[0].x) * (x - points_[0].x) + (y - points_[0].y) * (y - points_[0].y);
        bool inside = false;
        for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
            Vector2 vi = points_[i], vj = points_[j];
            float ex = vj.x - vi.x, ey = vj.y - vi.y, wx = x - vi.x, wy = y - vi.y;
            float lenSq = ex * ex + ey * ey;
            float t = lenSq > 1e-8f ? std::clamp((wx * ex + wy * ey) / lenSq, 0.f, 1.f) : 0.f;
            float bx = wx - ex * t, by = wy - ey * t;
            d = std::min(d, bx * bx + by * by);
            // Flips inside at each edge crossed by a ray toward larger x. The strict > tests put a
            // corner level with the ray on one side only and skip level edges, so the divisor is
            // never zero.
            if ((vi.y > y) != (vj.y > y) && x < (vj.x - vi.x) * (y - vi.y) / (vj.y - vi.y) + vi.x) inside = !inside;
        }
        return inside ? -std::sqrt(d) : std::sqrt(d);
    }
    case Kind::Heart: {
        // Unit heart with its tip at the origin, y pointing up.
        float px = std::abs(x - a_.x) / r1_, py = (a_.y - y) / r1_;
        float d;
        if (py + px > 1.f) {
            d = Len(px - 0.25f, py - 0.75f) - std::numbers::sqrt2_v<float> / 4.f;
        } else {
            // Below the lobe, the nearest outline is the notch at (0, 1) or the side px = py. At
            // (0, 0.5) the squares are 0.25 and 0.125, so d is about -0.354.
            float m = 0.5f * std::max(px + py, 0.f);
            float d1 = (px) * (px) + (py - 1.f) * (py - 1.f);
            float d2 = (px - m) * (px - m) + (py - m) * (py - m);
            d = std::sqrt(std::min(d1, d2)) * (px - py < 0.f ? -1.f : 1.f);
        }
        return d * r1_;
    }
    case Kind::Droplet: {
        // Uneven capsule: round bottom of radius r1, tip of radius r2 at height h, y up.
        float px = std::abs(x - a_.x), py = a_.y - y;
        float b = (r1_ - r2_) / h_, a = std::sqrt(std::max(1.f - b * b, 0.f));
        // k runs along the slanted side: below 0 the bottom circle is nearest, past a * h_ the tip
        // circle, and between them the flat side.
        float k = -b * px + a * py;
        if (k < 0.f) return Len(px, py) - r1_;
        if (k > a * h_) return Len(px, py - h_) - r2_;
        return px * a + py * b - r1_;
    }
    }
    return 1e9f;
}

} // namespace content::art
