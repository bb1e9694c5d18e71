#include "content/art/TutorialArt.h"

#include "content/art/CareIcons.h"
#include "content/art/Icons.h"
#include "content/art/MarketArt.h"
#include "content/art/MinigameArt.h"
#include "content/art/PaintCanvas.h"
#include "content/art/Palette.h"

#include <cmath>

namespace content::art {
namespace {

// Lays a painted picture over the canvas, its centre at (x, y) in fractions of the side.
void Place(PaintCanvas& k, const engine::PixelBuffer& picture, float x, float y) {
    const int ox = static_cast<int>(std::lround(k.s * x)) - picture.width / 2;
    const int oy = static_cast<int>(std::lround(k.s * y)) - picture.height / 2;
    for (int py = 0; py < picture.height; ++py)
        for (int px = 0; px < picture.width; ++px) {
            const engine::Rgba8 c = picture.At(px, py);
            if (c.a != 0) k.p.Blend(ox + px, oy + py, ColorF::From(c));
        }
}

int Part(const PaintCanvas& k, float fraction) { return std::max(1, static_cast<int>(k.s * fraction)); }

} // namespace

engine::PixelBuffer PaintBookTutorialPage(int page, int size) {
    const Palette& pal = Palette::Aquarium();
    PaintCanvas k(size);
    // A window onto the tank, with its sand and a few bubbles rising.
    k.Box(0.04f, 0.04f, 0.92f, 0.92f, pal.waterMid, 0.12f);
    k.Box(0.04f, 0.74f, 0.92f, 0.22f, pal.sand, 0.12f);
    k.p.FillCircle(k.At(0.16f, 0.22f), k.s * 0.035f, pal.bubble);
    k.p.FillCircle(k.At(0.85f, 0.3f), k.s * 0.025f, pal.bubble);
    k.p.FillCircle(k.At(0.78f, 0.14f), k.s * 0.04f, pal.bubble);
    switch (page) {
    case 0: // the games: a ball, the bubbles and the coins they pay
        Place(k, PaintBall(Part(k, 0.36f), pal.coral), 0.32f, 0.5f);
        Place(k, PaintBubblesIcon(Part(k, 0.34f)), 0.68f, 0.42f);
        Place(k, PaintCoin(Part(k, 0.2f)), 0.58f, 0.74f);
        Place(k, PaintCoin(Part(k, 0.2f)), 0.74f, 0.78f);
        break;
    case 1: // three hats on the sand
        Place(k, PaintMarketHat(3, Part(k, 0.36f)), 0.25f, 0.6f);
        Place(k, PaintMarketHat(11, Part(k, 0.42f)), 0.5f, 0.42f);
        Place(k, PaintMarketHat(24, Part(k, 0.36f)), 0.75f, 0.6f);
        break;
    case 2: // three foods
        Place(k, PaintMarketFood(2, Part(k, 0.34f)), 0.25f, 0.62f);
        Place(k, PaintMarketFood(9, Part(k, 0.4f)), 0.5f, 0.42f);
        Place(k, PaintMarketFood(17, Part(k, 0.34f)), 0.75f, 0.62f);
        break;
    default: // the markets' chef with a new egg group
        Place(k, PaintChef(Part(k, 0.52f)), 0.36f, 0.52f);
        Place(k, PaintEggGroup(4, Part(k, 0.3f)), 0.74f, 0.62f);
        Place(k, PaintStar(Part(k, 0.16f)), 0.78f, 0.36f);
        break;
    }
    k.p.StrokeRoundedRect(k.s * 0.04f, k.s * 0.04f, k.s * 0.92f, k.s * 0.92f, k.s * 0.12f, k.s * 0.02f,
                          pal.panelBorder);
    return k.buf;
}

} // namespace content::art
