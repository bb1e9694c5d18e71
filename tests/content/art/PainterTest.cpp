/*
 * Checks the drawing layer from the bottom up: signed distances of shapes, then brushes that turn
 * a position into a colour, then the painter that writes both into a pixel buffer. The painter
 * tests share one pattern: make a buffer, wrap it in a Painter, draw, and read pixels back from
 * the buffer, which the painter changes in place. Expected values are worked out from geometry and
 * alpha arithmetic, with small tolerances where rounding may go either way.
 */
#include "content/art/Painter.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using content::art::Brush;
using content::art::ColorF;
using content::art::Painter;
using content::art::Shape;
using engine::PixelBuffer;
using engine::Rgba8;
using engine::Vector2;

namespace {
const ColorF kRed = ColorF::Hex(0xFF0000);
const ColorF kBlue = ColorF::Hex(0x0000FF);
} // namespace

TEST(ShapeTest, DistanceIsNegativeInsideAndPositiveOutsideForEveryKind) {
    struct Case {
        const char* name;
        Shape shape;
        // Points are picked to catch one mistake each. The ellipse holds (50, 75) only if its
        // quarter turn puts the radius of 30 upright; the rounded corner leaves out (11, 11),
        // which is 9.9 from the arc centre (18, 18) with radius 8.
        Vector2 inside, outside;
    };
    const Case cases[] = {
        {"circle", Shape::Circle({50, 50}, 20), {55, 45}, {50, 75}},
        {"rotated ellipse", Shape::Ellipse({50, 50}, 30, 5, std::numbers::pi_v<float> / 2), {50, 75}, {75, 50}},
        {"rounded rect", Shape::RoundedRect(10, 10, 40, 20, 8), {45, 25}, {11, 11}},
        {"capsule", Shape::Capsule({10, 10}, {60, 10}, 5), {35, 13}, {35, 17}},
        {"triangle", Shape::Triangle({0, 0}, {40, 0}, {0, 40}), {10, 10}, {30, 30}},
        {"star", Shape::Star({50, 50}, 30, 12, 5), {50, 25}, {62, 30}},
        {"heart", Shape::Heart({50, 50}, 40), {40, 42}, {50, 33}},
        {"droplet", Shape::Droplet({50, 50}, 40), {50, 60}, {40, 36}},
        {"inflated", Shape::Circle({50, 50}, 10).Inflated(5), {50, 64}, {50, 66}},
        {"translated", Shape::Circle({0, 0}, 5).Translated({50, 50}), {52, 52}, {2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_LT(c.shape.Distance(c.inside), 0.f);
        EXPECT_GT(c.shape.Distance(c.outside), 0.f);
        // Only the inside point is held to the box. An outside point may still lie within it, so
        // nothing is asked of that one.
        auto b = c.shape.Bounds();
        EXPECT_GE(c.inside.x, b.x0);
        EXPECT_LE(c.inside.x, b.x1);
        EXPECT_GE(c.inside.y, b.y0);
        EXPECT_LE(c.inside.y, b.y1);
    }
}

TEST(ShapeTest, CircleDistanceIsExactSoEdgesAreOnePixelSoft) {
    Shape c = Shape::Circle({0, 0}, 10);
    // 13 from the centre less the radius 10 gives 3; the centre itself is a full radius deep, -10.
    EXPECT_FLOAT_EQ(c.Distance(13, 0), 3.f);
    EXPECT_FLOAT_EQ(c.Distance(0, 0), -10.f);
    // The ellipse estimate must agree with the circle where they are the same shape.
    EXPECT_NEAR(Shape::Ellipse({0, 0}, 10, 10).Distance(13, 0), 3.f, 1e-3f);
}

TEST(BrushTest, GradientsReachTheirEndColoursAndClampBeyond) {
    Brush lin = Brush::Linear({0, 0}, kRed, {10, 0}, kBlue);
    EXPECT_EQ(lin.At(-5, 3).ToRgba8(), kRed.ToRgba8());
    EXPECT_EQ(lin.At(20, 3).ToRgba8(), kBlue.ToRgba8());
    // Halfway is 0.5 * 255 = 127.5, which may round either way, hence the tolerance of 1.
    Rgba8 mid = lin.At(5, 0).ToRgba8();
    EXPECT_NEAR(mid.r, 128, 1);
    EXPECT_NEAR(mid.b, 128, 1);
    Brush rad = Brush::Radial({0, 0}, 10, kRed, kBlue);
    EXPECT_EQ(rad.At(0, 0).ToRgba8(), kRed.ToRgba8());
    // 30 is three times the radius, so the outer colour has to hold beyond the end of the
    // gradient.
    EXPECT_EQ(rad.At(0, 30).ToRgba8(), kBlue.ToRgba8());
}

TEST(PainterTest, FilledCircleIsSolidInsideClearOutsideAndSoftAtTheEdge) {
    PixelBuffer buf(64, 64);
    Painter p(buf);
    // 32 + 20.5 = 52.5 puts the edge on a pixel centre in x. In y the centre of row 32 is half a
    // pixel off, so the distance is 20.506 and the coverage just under a half.
    p.FillCircle({32, 32}, 20.5f, kRed);
    EXPECT_EQ(buf.At(32, 32), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(buf.At(0, 0).a, 0);
    EXPECT_EQ(buf.At(32, 55).a, 0);
    // The edge runs through the centre of pixel 52: half covered.
    EXPECT_NEAR(buf.At(52, 32).a, 128, 2);
}

TEST(PainterTest, BlendsOverWithStraightAlpha) {
    PixelBuffer buf(2, 1);
    buf.At(0, 0) = {0, 0, 255, 255};
    Painter p(buf);
    // On opaque blue, red and blue each come to 127.5, stored as 128, and alpha stays full. On a
    // clear pixel the colour must be divided by the resulting alpha, or it would come out as a
    // dark red.
    p.Blend(0, 0, kRed.WithAlpha(0.5f));
    p.Blend(1, 0, kRed.WithAlpha(0.5f));
    EXPECT_EQ(buf.At(0, 0), (Rgba8{128, 0, 128, 255}));
    // Over nothing the colour stays pure; only the alpha is partial.
    EXPECT_EQ(buf.At(1, 0), (Rgba8{255, 0, 0, 128}));
}

TEST(PainterTest, ShapesPartlyOrWhollyOutsideAreClipped) {
    PixelBuffer buf(16, 16);
    Painter p(buf);
    p.FillCircle({0, 0}, 8, kRed);
    // Lies wholly outside, x from -130 to -70, so clipping leaves it no pixels at all.
    p.FillCircle({-100, 500}, 30, kBlue);
    // The reverse case: the box covers the buffer, but the outline itself runs outside it on all
    // four sides.
    p.Stroke(Shape::RoundedRect(-5, -5, 40, 40, 6), 3, kBlue);
    p.Glow(Shape::Circle({20, 20}, 4), 10, kBlue);
    p.DropShadow(Shape::Circle({8, 8}, 30), {4, 4}, 6, kBlue);
    EXPECT_EQ(buf.pixels.size(), 256u);
    EXPECT_GT(buf.At(0, 0).a, 0);
}

TEST(PainterTest, ShadedFillIsLighterTopLeftThanBottom) {
    PixelBuffer buf(100, 100);
    Painter p(buf);
    p.FillEllipseShaded({50, 50}, 40, 40, 0, ColorF::Hex(0x808080));
    // The channels add up as ints, so the sum can reach 765 without wrapping.
    auto lum = [&](int x, int y) {
        Rgba8 c = buf.At(x, y);
        return c.r + c.g + c.b;
    };
    EXPECT_GT(lum(36, 30), lum(50, 50));
    // Row 86 is 36 below the centre of a radius of 40, still well inside the shape.
    EXPECT_GT(lum(50, 50), lum(50, 86));
    EXPECT_EQ(buf.At(50, 50).a, 255);
}

TEST(PainterTest, StrokeLeavesTheMiddleEmpty) {
    PixelBuffer buf(64, 64);
    Painter p(buf);
    p.StrokeCircle({32, 32}, 20, 4, kRed);
    EXPECT_EQ(buf.At(32, 32).a, 0);
    // A band of width 4 centred on radius 20 spans 18 to 22; this pixel's centre is about 20.5
    // out.
    EXPECT_EQ(buf.At(52, 32).a, 255);
}

TEST(PainterTest, BlurKeepsAFlatImageFlatAndDoesNotDarkenEdgesIntoTransparency) {
    PixelBuffer flat(20, 20, {10, 200, 30, 255});
    Painter(flat).Blur(4);
    // Border pixels have fewer neighbours. If the blur counted the lacking ones as clear, alpha
    // would drop below 255 along the edges.
    for (Rgba8 c : flat.pixels) EXPECT_EQ(c, (Rgba8{10, 200, 30, 255}));

    PixelBuffer spot(21, 21);
    Painter sp(spot);
    sp.FillCircle({10.5f, 10.5f}, 4, ColorF::Hex(0xFFFFFF));
    sp.Blur(4);
    // Row 17 is 7 from the centre, outside the radius of 4, so its alpha can only come from the
    // blur. Averaging colours without weighting them by alpha would mix in the colour stored in
    // clear pixels.
    Rgba8 halo = spot.At(10, 17);
    EXPECT_GT(halo.a, 0);
    EXPECT_LT(halo.a, 255);
    EXPECT_EQ(halo.r, 255); // colour of a half-transparent pixel stays white, not grey
}
