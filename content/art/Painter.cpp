/*
 * Paints shapes with smooth edges into the target's pixels. The shape calls share one path:
 * ForEachPixel walks the clipped bounds, the callback asks the shape for its signed distance at
 * the pixel's centre, negative inside, turns that into a coverage from 0 to 1 and gives it to
 * Blend. The callback's return value tells the loop how many pixels to jump. Clear and Blur bypass
 * this path and work on all the stored pixels.
 */
#include "content/art/Painter.h"

#include <algorithm>
#include <cmath>

namespace content::art {

namespace {
float Saturate(float v) { return std::clamp(v, 0.f, 1.f); }
float SmoothStep(float e0, float e1, float x) {
    float t = Saturate((x - e0) / (e1 - e0));
    return t * t * (3.f - 2.f * t);
}
// Edge coverage of a pixel from the signed distance at its centre.
float Coverage(float d) { return Saturate(0.5f - d); }
// Pixels that can be stepped over when this far (in pixels) from anything to paint: a distance
// never grows faster than one a pixel, the estimates a little faster, hence the margin.
int Skip(float farness) { return farness > 2.f ? static_cast<int>((farness - 1.f) * 0.8f) : 0; }
} // namespace

// Calls paint for the pixels of r, widened by a pixel for soft edges and clipped to the target.
// The callback returns how many further pixels to skip in the row: 0 goes on to the next, and 8,
// the answer of Skip for a distance of 12, lands 9 to the right.
template <class F>
void Painter::ForEachPixel(RectF r, F&& paint) {
    int x0 = std::max(0, static_cast<int>(std::floor(r.x0)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(r.y0)) - 1);
    int x1 = std::min(target_.width - 1, static_cast<int>(std::ceil(r.x1)) + 1);
    int y1 = std::min(target_.height - 1, static_cast<int>(std::ceil(r.y1)) + 1);
    for (int y = y0; y <= y1; ++y) {
        float cy = static_cast<float>(y) + 0.5f;
        for (int x = x0; x <= x1; ++x) x += paint(x, y, static_cast<float>(x) + 0.5f, cy);
    }
}

// Lays a colour over a pixel whose stored colour is not multiplied by its alpha, hence the
// division at the end. With sa 0.5 over alpha 0.5, keep is 0.25 and the result's alpha 0.75, two
// thirds of its colour coming from the new paint.
void Painter::Blend(int x, int y, ColorF c, float coverage) {
    float sa = c.a * coverage;
    if (sa <= 0.f || !target_.Contains(x, y)) return;
    engine::Rgba8& px = target_.At(x, y);
    if (sa >= 1.f) {
        px = c.WithAlpha(1.f).ToRgba8();
        return;
    }
    ColorF d = ColorF::From(px);
    float keep = d.a * (1.f - sa);
    float oa = sa + keep;
    if (oa <= 0.f) return;
    float inv = 1.f / oa;
    px = ColorF{(c.r * sa + d.r * keep) * inv, (c.g * sa + d.g * keep) * inv, (c.b * sa + d.b * keep) * inv, oa}
             .ToRgba8();
}

void Painter::Clear(ColorF color) { std::fill(target_.pixels.begin(), target_.pixels.end(), color.ToRgba8()); }

void Painter::FillAll(const Brush& brush) {
    ForEachPixel({0.f, 0.f, static_cast<float>(target_.width), static_cast<float>(target_.height)},
                 [&](int x, int y, float cx, float cy) {
                     Blend(x, y, brush.At(cx, cy));
                     return 0;
                 });
}

void Painter::Fill(const Shape& shape, const Brush& brush) {
    const bool solid = brush.IsSolid();
    // Sampled once for the whole shape and used only when the brush is solid, which saves a lookup
    // for each pixel.
    const ColorF flat = brush.At(0.f, 0.f);
    ForEachPixel(shape.Bounds(), [&](int x, int y, float cx, float cy) {
        float d = shape.Distance(cx, cy);
        float cov = Coverage(d);
        if (cov > 0.f) Blend(x, y, solid ? flat : brush.At(cx, cy), cov);
        return Skip(d);
    });
}

void Painter::Stroke(const Shape& shape, float width, const Brush& brush) {
    const float half = width * 0.5f;
    RectF b = shape.Bounds();
    b = {b.x0 - half, b.y0 - half, b.x1 + half, b.y1 + half};
    ForEachPixel(b, [&](int x, int y, float cx, float cy) {
        // Taking the absolute distance makes a band centred on the outline, half the width on
        // either side. It also lets Skip jump across the hollow inside: with width 4, a pixel 10
        // deep has d = 8.
        float d = std::abs(shape.Distance(cx, cy)) - half;
        float cov = Coverage(d);
        if (cov > 0.f) Blend(x, y, brush.At(cx, cy), cov);
        return Skip(d);
    });
}

// Darkens first, by height and towards the rim, then lightens around the highlight, so the light
// lies over the shade. The rim fades out at a depth of 14 percent of the shorter side, 14 pixels
// for a side of 100. The floors of 1 avoid dividing by zero on tiny shapes.
void Painter::FillShaded(const Shape& shape, ColorF base, const Shading& s) {
    const RectF b = shape.Bounds();
    const float w = std::max(b.Width(), 1.f), h = std::max(b.Height(), 1.f);
    const float minSide = std::min(w, h);
    const float hx = b.x0 + w * s.highlightX, hy = b.y0 + h * s.highlightY;
    const float invHighlight = 1.f / std::max(minSide * s.highlightSize, 1.f);
    const float invRim = 1.f / std::max(minSide * 0.14f, 1.f);
    ForEachPixel(b, [&](int x, int y, float cx, float cy) {
        float d = shape.Distance(cx, cy);
        float cov = Coverage(d);
        if (cov <= 0.f) return Skip(d);
        float v = (cy - b.y0) / h;
        ColorF c = base.Darken(SmoothStep(0.3f, 1.05f, v) * s.shadow + (1.f - Saturate(-d * invRim)) * s.rim);
        float hd = std::sqrt((cx - hx) * (cx - hx) + (cy - hy) * (cy - hy)) * invHighlight;
        c = c.Lighten((1.f - SmoothStep(0.f, 1.f, hd)) * s.highlight);
        Blend(x, y, c, cov);
        return 0;
    });
}

// Call this before painting the shape, as the shadow is also filled in underneath it. Coverage is
// one half on the moved outline and reaches zero half the softness outside.
void Painter::DropShadow(const Shape& shape, engine::Vector2 offset, float softness, ColorF color) {
    const Shape moved = shape.Translated(offset);
    // With a softness of 0 the two edges given to SmoothStep would be equal, and it would divide
    // by zero.
    const float soft = std::max(softness, 1.f);
    RectF b = moved.Bounds();
    b = {b.x0 - soft, b.y0 - soft, b.x1 + soft, b.y1 + soft};
    ForEachPixel(b, [&](int x, int y, float cx, float cy) {
        float d = moved.Distance(cx, cy);
        float cov = 1.f - SmoothStep(-soft * 0.5f, soft * 0.5f, d);
        if (cov > 0.f) Blend(x, y, color, cov);
        return Skip(d - soft * 0.5f);
    });
}

void Painter::Glow(const Shape& shape, float radius, ColorF color) {
    const float rad = std::max(radius, 1.f);
    RectF b = shape.Bounds();
    b = {b.x0 - rad, b.y0 - rad, b.x1 + rad, b.y1 + rad};
    ForEachPixel(b, [&](int x, int y, float cx, float cy) {
        float d = shape.Distance(cx, cy);
        if (d < -0.5f) return 0;
        float t = 1.f - Saturate(d / rad);
        // The square makes the glow drop quickly: halfway out it is at a quarter. The last factor
        // fades it in across the edge, the reverse of Coverage, so a fill painted there meets it
        // without a hard line.
        Blend(x, y, color, t * t * Saturate(d + 0.5f));
        return Skip(d - rad);
    });
}

void Painter::DrawPolyline(const std::vector<engine::Vector2>& points, float thickness, const Brush& brush) {
    if (points.size() == 1) FillCircle(points[0], thickness * 0.5f, brush);
    // Segments overlap at the joints; a max-coverage pass keeps the joints from doubling up.
    if (points.size() < 2) return;
    std::vector<Shape> segs;
    // Starts inside out, so the first segment's bounds replace it whole.
    RectF b{1e9f, 1e9f, -1e9f, -1e9f};
    for (std::size_t i = 1; i < points.size(); ++i) {
        segs.push_back(Shape::Line(points[i - 1], points[i], thickness));
        RectF sb = segs.back().Bounds();
        b = {std::min(b.x0, sb.x0), std::min(b.y0, sb.y0), std::max(b.x1, sb.x1), std::max(b.y1, sb.y1)};
    }
    ForEachPixel(b, [&](int x, int y, float cx, float cy) {
        // The nearest segment decides, so each pixel is blended once, and the smallest distance is
        // also a valid one to skip by.
        float d = 1e9f;
        for (const Shape& s : segs) d = std::min(d, s.Distance(cx, cy));
        float cov = Coverage(d);
        if (cov > 0.f) Blend(x, y, brush.At(cx, cy), cov);
        return Skip(d);
    });
}

// Three rounds of a box average, across and then down, come close to a Gaussian blur. A radius of
// 5 gives r = 3, a window of 7 pixels.
void Painter::Blur(float radius) {
    const int r = std::max(1, static_cast<int>(std::lround(radius / 1.7f)));
    const int w = target_.width, h = target_.height;
    if (w <= 0 || h <= 0) return;
    // Premultiplied, so transparent pixels do not bleed black into their neighbours.
    std::vector<float> buf(static_cast<std::size_t>(w) * h * 4), tmp(buf.size());
    for (std::size_t i = 0; i < target_.pixels.size(); ++i) {
        ColorF c = ColorF::From(target_.pixels[i]);
        buf[i * 4 + 0] = c.r * c.a;
        buf[i * 4 + 1] = c.g * c.a;
        buf[i * 4 + 2] = c.b * c.a;
        buf[i * 4 + 3] = c.a;
    }
    // Averages along rows or columns, depending on the strides. src and dst must be different
    // buffers, because the window still reads pixels behind the one being written.
    auto pass = [&](const std::vector<float>& src, std::vector<float>& dst, int len, int lines, int stride,
                    int lineStride) {
        const float inv = 1.f / static_cast<float>(2 * r + 1);
        for (int line = 0; line < lines; ++line) {
            const float* in = src.data() + static_cast<std::size_t>(line) * lineStride * 4;
            float* out = dst.data() + static_cast<std::size_t>(line) * lineStride * 4;
            // Clamping repeats the border pixel beyond the ends, so the window always holds 2r + 1
            // samples and the edges do not fade.
            auto px = [&](int i) { return in + static_cast<std::size_t>(std::clamp(i, 0, len - 1)) * stride * 4; };
            float sum[4] = {0.f, 0.f, 0.f, 0.f};
            for (int i = -r; i <= r; ++i)
                for (int ch = 0; ch < 4; ++ch) sum[ch] += px(i)[ch];
            for (int i = 0; i < len; ++i) {
                // The sum slides along: the pixel entering the window is added and the one leaving
                // is taken off, so the cost per pixel does not grow with r.
                const float* add = px(i + r + 1);
                const float* sub = px(i - r);
                float* o = out + static_cast<std::size_t>(i) * stride * 4;
                for (int ch = 0; ch < 4; ++ch) {
                    o[ch] = sum[ch] * inv;
                    sum[ch] += add[ch] - sub[ch];
                }
            }
        }
    };
    for (int k = 0; k < 3; ++k) {
        pass(buf, tmp, w, h, 1, w);
        pass(tmp, buf, h, w, w, 1);
    }
    for (std::size_t i = 0; i < target_.pixels.size(); ++i) {
        float a = buf[i * 4 + 3];
        // Undoes the multiplication by alpha; nearly transparent pixels get 0 instead of a
        // division by almost nothing.
        float inv = a > 1e-6f ? 1.f / a : 0.f;
        target_.pixels[i] = ColorF{buf[i * 4] * inv, buf[i * 4 + 1] * inv, buf[i * 4 + 2] * inv, a}.ToRgba8();
    }
}

} // namespace content::art
