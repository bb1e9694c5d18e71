#pragma once
// Paints anti-aliased shapes into a pixel buffer: coverage comes from each shape's signed distance
// and colours are blended "over" with straight alpha. Everything is in float pixels, clipped.
#include "engine/render/PixelBuffer.h"

#include "content/art/Brush.h"
#include "content/art/Shading.h"
#include "content/art/Shape.h"

#include <vector>

namespace content::art {

class Painter {
public:
    explicit Painter(engine::PixelBuffer& target) : target_(target) {}
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    engine::PixelBuffer& Target() { return target_; }

    // Whole buffer.
    void Clear(ColorF color = {0.f, 0.f, 0.f, 0.f});
    void FillAll(const Brush& brush);
    // Blurs the whole buffer (a few box passes, so it looks gaussian).
    void Blur(float radius);

    // Any shape.
    void Fill(const Shape& shape, const Brush& brush);
    void Stroke(const Shape& shape, float width, const Brush& brush); // centred on the edge
    void FillShaded(const Shape& shape, ColorF base, const Shading& shading = {});
    // A soft shadow of the shape moved by offset; softness is the blur width in pixels.
    void DropShadow(const Shape& shape, engine::Vector2 offset, float softness, ColorF color);
    // A halo fading out over radius pixels beyond the edge (the inside is left alone).
    void Glow(const Shape& shape, float radius, ColorF color);

    // Shortcuts for the common shapes.
    void FillCircle(engine::Vector2 c, float r, const Brush& b) { Fill(Shape::Circle(c, r), b); }
    void StrokeCircle(engine::Vector2 c, float r, float w, const Brush& b) { Stroke(Shape::Circle(c, r), w, b); }
    void FillEllipse(engine::Vector2 c, float rx, float ry, float angle, const Brush& b) {
        Fill(Shape::Ellipse(c, rx, ry, angle), b);
    }
    void StrokeEllipse(engine::Vector2 c, float rx, float ry, float angle, float w, const Brush& b) {
        Stroke(Shape::Ellipse(c, rx, ry, angle), w, b);
    }
    void FillEllipseShaded(engine::Vector2 c, float rx, float ry, float angle, ColorF base, const Shading& s = {}) {
        FillShaded(Shape::Ellipse(c, rx, ry, angle), base, s);
    }
    void FillRoundedRect(float x, float y, float w, float h, float r, const Brush& b) {
        Fill(Shape::RoundedRect(x, y, w, h, r), b);
    }
    void StrokeRoundedRect(float x, float y, float w, float h, float r, float width, const Brush& b) {
        Stroke(Shape::RoundedRect(x, y, w, h, r), width, b);
    }
    void FillCapsule(engine::Vector2 a, engine::Vector2 b, float r, const Brush& brush) {
        Fill(Shape::Capsule(a, b, r), brush);
    }
    void DrawLine(engine::Vector2 a, engine::Vector2 b, float thickness, const Brush& brush) {
        Fill(Shape::Line(a, b, thickness), brush);
    }
    // Joined segments with round joints.
    void DrawPolyline(const std::vector<engine::Vector2>& points, float thickness, const Brush& brush);
    void FillPolygon(std::vector<engine::Vector2> points, const Brush& b) {
        Fill(Shape::Polygon(std::move(points)), b);
    }
    void FillTriangle(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, const Brush& brush) {
        Fill(Shape::Triangle(a, b, c), brush);
    }
    void FillStar(engine::Vector2 c, float outer, float inner, int points, const Brush& b) {
        Fill(Shape::Star(c, outer, inner, points, 0.f, outer * 0.08f), b);
    }
    void FillHeart(engine::Vector2 c, float size, const Brush& b) { Fill(Shape::Heart(c, size), b); }
    void FillDroplet(engine::Vector2 c, float size, const Brush& b) { Fill(Shape::Droplet(c, size), b); }

    // One pixel, blended over what is there.
    void Blend(int x, int y, ColorF color, float coverage = 1.f);

private:
    // Calls paint(x, y, centreX, centreY) for every pixel the rectangle touches, clipped.
    template <class F>
    void ForEachPixel(RectF r, F&& paint);

    engine::PixelBuffer& target_;
};

} // namespace content::art
