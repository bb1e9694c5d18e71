#pragma once
// Painted art of the shop, the daily reward and the tank's offers: the jellyfish, the golden
// cat, the gem dog, and the shop's pack and deal pictures.
#include "engine/render/PixelBuffer.h"

#include "content/art/ColorF.h"

namespace content::art {

engine::PixelBuffer PaintJellyfish(int size);
engine::PixelBuffer PaintGoldenCat(int size);
engine::PixelBuffer PaintGemDog(int size);
// A heap of `gems` gems (1 to 3 drawn), for packs and the day markers.
engine::PixelBuffer PaintGemPile(int size, int gems);
// A ribboned present for the free gift and the deals.
engine::PixelBuffer PaintGift(int size, ColorF box);
// A round check mark for a claimed day.
engine::PixelBuffer PaintCheckMark(int size);
// A small trinket for the gem dog's stand (the kind picks the shape).
engine::PixelBuffer PaintStandItem(int size, int kind);

} // namespace content::art
