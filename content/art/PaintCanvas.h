#pragma once
// A square picture being painted, measured in fractions of its side: what the painters of
// icons, foods, hats and decorations share.
#include "engine/core/PixelBuffer.h"
#include "engine/core/Vector2.h"

#include "content/art/Painter.h"
#include "content/art/Shape.h"

namespace content::art {

struct PaintCanvas {
    engine::PixelBuffer buf;
    Painter p;
    float s;
    explicit PaintCanvas(int size) : buf(size, size), p(buf), s(static_cast<float>(size)) {}
    engine::Vector2 At(float x, float y) const { return {s * x, s * y}; }
    void Box(float x, float y, float w, float h, ColorF c, float r = 0.f) {
        p.FillShaded(Shape::RoundedRect(s * x, s * y, s * w, s * h, s * r), c);
    }
};

} // namespace content::art
