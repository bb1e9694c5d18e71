#pragma once
// A 2D shape described by its signed distance (pixels, negative inside), so one painter can fill,
// outline, shade, shadow and glow any of them with smooth anti-aliased edges.
#include "engine/core/Vector2.h"

#include <vector>

namespace content::art {

struct RectF {
    float x0 = 0.f, y0 = 0.f, x1 = 0.f, y1 = 0.f;
    float Width() const { return x1 - x0; }
    float Height() const { return y1 - y0; }
};

class Shape {
public:
    // Coordinates are buffer pixels, y pointing down; angles are radians, clockwise on screen.
    static Shape Circle(engine::Vector2 centre, float radius);
    static Shape Ellipse(engine::Vector2 centre, float rx, float ry, float angle = 0.f);
    static Shape RoundedRect(float x, float y, float w, float h, float radius);
    static Shape Capsule(engine::Vector2 a, engine::Vector2 b, float radius);
    static Shape Line(engine::Vector2 a, engine::Vector2 b, float thickness) { return Capsule(a, b, thickness * 0.5f); }
    static Shape Polygon(std::vector<engine::Vector2> points);
    static Shape Triangle(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c) { return Polygon({a, b, c}); }
    // A star with rounded tips; points >= 3.
    static Shape Star(engine::Vector2 centre, float outer, float inner, int points, float angle = 0.f,
                      float rounding = 0.f);
    // A heart `size` wide, centred on its middle.
    static Shape Heart(engine::Vector2 centre, float size);
    // A falling drop `size` tall: round at the bottom, pointed at the top.
    static Shape Droplet(engine::Vector2 centre, float size);

    float Distance(float x, float y) const;
    float Distance(engine::Vector2 p) const { return Distance(p.x, p.y); }
    // Where Distance can be below zero.
    RectF Bounds() const;

    // The same shape grown outward by r (negative shrinks); corners round off.
    Shape Inflated(float r) const;
    Shape Translated(engine::Vector2 by) const;

private:
    enum class Kind { Circle, Ellipse, RoundedRect, Capsule, Polygon, Heart, Droplet };
    float RawDistance(float x, float y) const;

    Kind kind_ = Kind::Circle;
    engine::Vector2 a_, b_; // centre / corner / segment ends
    float r1_ = 0.f, r2_ = 0.f, h_ = 0.f;
    float cos_ = 1.f, sin_ = 0.f;
    std::vector<engine::Vector2> points_;
    RectF raw_; // bounds before inflation and offset
    float inflate_ = 0.f;
    engine::Vector2 offset_;
};

} // namespace content::art
