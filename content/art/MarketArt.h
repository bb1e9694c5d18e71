#pragma once
// The markets' goods, each its own picture: 36 foods (six kinds in six flavours' colours), 45
// hats (nine kinds in five colours), and an egg for each of the 15 egg groups in its race's marks.
#include "engine/render/PixelBuffer.h"

namespace content::art {

engine::PixelBuffer PaintMarketFood(int id, int size);
engine::PixelBuffer PaintMarketHat(int id, int size);
engine::PixelBuffer PaintEggGroup(int race, int size);
// The padlock over a locked item, and the chef who cooks the purchases.
engine::PixelBuffer PaintPadlock(int size);
engine::PixelBuffer PaintChef(int size);
// A bold white cross (close, take off).
engine::PixelBuffer PaintCross(int size);
// A page dot: filled for the current page, hollow for the others.
engine::PixelBuffer PaintPageDot(int size, bool current);

} // namespace content::art
