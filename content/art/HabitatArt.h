#pragma once
// The habitat screen's pictures: the three places released axolotls go (a pond, a lagoon and a
// wide lake), the ornaments that fill them as they rise in level, and an empty slot.
#include "engine/core/PixelBuffer.h"

namespace content::art {

inline constexpr int kHabitatOrnamentKinds = 4;

// h = 0 pond, 1 lagoon, 2 lake.
engine::PixelBuffer PaintHabitatScene(int h, int width, int height);
// A reed tuft, a water lily, a mossy stone or a fern.
engine::PixelBuffer PaintHabitatOrnament(int kind, int size);
// A resident's breath: frame 0 one bubble rising, frame 1 two.
engine::PixelBuffer PaintHabitatBubbles(int size, int frame);
// Where an axolotl will come: a ring of ripples.
engine::PixelBuffer PaintHabitatEmptySlot(int size);

} // namespace content::art
