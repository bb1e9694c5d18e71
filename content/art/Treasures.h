#pragma once
// The 60 treasures of the log book and the cove, each painted as a small object with a dark
// outline so it reads at cell size; and the chest pieces around them: the chest, a locked slot,
// an empty slot, the map sticker, the cove's rock wall and its shelves.
#include "engine/render/PixelBuffer.h"

namespace content::art {

inline constexpr int kTreasureCount = 60;

// Treasure `id` (0 .. 59) on a transparent square; other ids give an empty picture.
engine::PixelBuffer PaintTreasure(int id, int size);

engine::PixelBuffer PaintChest(int size);
engine::PixelBuffer PaintLockedSlot(int size);
engine::PixelBuffer PaintEmptySlot(int size);
engine::PixelBuffer PaintMapSticker(int size);
engine::PixelBuffer PaintCoveWall(int width, int height);
engine::PixelBuffer PaintShelf(int width, int height);

} // namespace content::art
