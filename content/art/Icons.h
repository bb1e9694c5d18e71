#pragma once
// Painted icons of the game's treasures and interface: each returns a new transparent square
// sprite (or a panel of the asked size) in the aquarium palette.
#include "engine/render/PixelBuffer.h"

#include "content/art/ColorF.h"

namespace content::art {

engine::PixelBuffer PaintBubble(int size);
engine::PixelBuffer PaintCoin(int size);
engine::PixelBuffer PaintGem(int size);
engine::PixelBuffer PaintHeart(int size, ColorF color);
engine::PixelBuffer PaintStar(int size);
engine::PixelBuffer PaintRoundedPanel(int width, int height, float radius, ColorF fill, ColorF border);

} // namespace content::art
