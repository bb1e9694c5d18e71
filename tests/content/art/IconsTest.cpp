/*
 * Paints the small pictures of the art library and probes single pixels: size, clear corners, and
 * the colour at one chosen point. A table of sprite cases drives the first test; the others check
 * that colours passed in reach the pixels, that the backdrop is opaque, and that painting twice
 * gives equal buffers. Colours are mostly compared with each other or with wide limits, so a small
 * change to a drawing passes while a wrong colour fails.
 */
#include "content/art/AxolotlPreview.h"
#include "content/art/Backdrop.h"
#include "content/art/Icons.h"

#include <functional>
#include <gtest/gtest.h>

using namespace content::art;
using engine::PixelBuffer;
using engine::Rgba8;

namespace {
struct SpriteCase {
    const char* name;
    std::function<PixelBuffer()> paint;
    int width, height;
    // What the middle must look like.
    std::function<bool(Rgba8)> centreLooksRight;
    // The axolotl uses 0.72: at height 128 that is 92.16, cut to row 92.
    float probeY = 0.5f; // where "the middle" is, as a fraction of the height
};

bool Opaque(Rgba8 c) { return c.a > 200; }
// The sum is an int and cannot wrap: blue 230 asks for red above 270, so such a pixel is never
// warm.
bool Warm(Rgba8 c) { return c.r > c.b + 40; }
bool Pink(Rgba8 c) { return c.r > 200 && c.g < c.r && c.b > c.g; }
} // namespace

TEST(IconsTest, EverySpriteHasItsSizeTransparentCornersAndAColouredMiddle) {
    const Palette& pal = Palette::Aquarium();
    const SpriteCase cases[] = {
        {"bubble", [] { return PaintBubble(96); }, 96, 96, [](Rgba8 c) { return c.a > 0 && c.a < 160 && c.b >= c.r; }},
        {"coin", [] { return PaintCoin(96); }, 96, 96, [](Rgba8 c) { return Opaque(c) && Warm(c); }},
        {"gem", [] { return PaintGem(96); }, 96, 96, [](Rgba8 c) { return Opaque(c) && c.g > c.r && c.b > c.r; }},
        {"heart", [&] { return PaintHeart(96, pal.heart); }, 96, 96,
         [](Rgba8 c) { return Opaque(c) && c.r > 180 && c.g < 120; }},
        {"star", [] { return PaintStar(96); }, 96, 96, [](Rgba8 c) { return Opaque(c) && Warm(c) && c.g > 120; }},
        {"panel", [&] { return PaintRoundedPanel(200, 120, 20, pal.panel, pal.panelBorder); }, 200, 120,
         [](Rgba8 c) { return Opaque(c) && c.r > 230 && c.g > 220; }},
        {"axolotl", [] { return PaintAxolotlPreview(128); }, 128, 128, [](Rgba8 c) { return Opaque(c) && Pink(c); },
         0.72f},
    };
    for (const SpriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        PixelBuffer b = c.paint();
        // Sizes are asserted first because the pixel reads below take their coordinates from them.
        ASSERT_EQ(b.width, c.width);
        ASSERT_EQ(b.height, c.height);
        // The first pair names the element type; the braced ones after it take that type.
        for (auto [x, y] : {std::pair{0, 0}, {b.width - 1, 0}, {0, b.height - 1}, {b.width - 1, b.height - 1}})
            EXPECT_EQ(b.At(x, y).a, 0) << x << "," << y;
        Rgba8 mid = b.At(b.width / 2, static_cast<int>(static_cast<float>(b.height) * c.probeY));
        EXPECT_TRUE(c.centreLooksRight(mid))
            << int(mid.r) << " " << int(mid.g) << " " << int(mid.b) << " " << int(mid.a);
    }
}

TEST(IconsTest, HeartTakesItsColour) {
    // Blue is 0xFF and red only 0x30, so a heart that ignored its argument and stayed red would
    // fail.
    Rgba8 mid = PaintHeart(64, ColorF::Hex(0x30C0FF)).At(32, 32);
    EXPECT_GT(mid.b, mid.r);
}

TEST(IconsTest, AxolotlTakesItsColours) {
    AxolotlColours gold = AxolotlColours::From(Palette::Aquarium());
    gold.body = ColorF::Hex(0xFFD040);
    gold.belly = ColorF::Hex(0xFFF0A0);
    // The same pixel the sprite table probes. There the uncoloured call must have blue above
    // green, so it could not meet both limits below.
    Rgba8 mid = PaintAxolotlPreview(128, gold).At(64, 92);
    EXPECT_GT(mid.g, 150);
    EXPECT_LT(mid.b, 140);
}

TEST(BackdropTest, IsOpaqueWaterAboveAndSandBelow) {
    PixelBuffer b = PaintWaterBackdrop(180, 320);
    // An assert stops at the first bad pixel instead of reporting up to 57600 of them.
    for (Rgba8 c : b.pixels) ASSERT_EQ(c.a, 255);
    Rgba8 water = b.At(90, 60), sand = b.At(90, 315);
    EXPECT_GT(water.b, water.r);
    EXPECT_GT(sand.r, sand.b);
    // Deeper water is darker than the surface.
    EXPECT_GT(b.At(90, 5).g, b.At(90, 230).g);
}

TEST(IconsTest, PaintingIsDeterministic) {
    // Whole pixel lists are compared, so randomness or state carried over between calls would
    // show.
    EXPECT_EQ(PaintAxolotlPreview(64).pixels, PaintAxolotlPreview(64).pixels);
    EXPECT_EQ(PaintWaterBackdrop(40, 60).pixels, PaintWaterBackdrop(40, 60).pixels);
}
