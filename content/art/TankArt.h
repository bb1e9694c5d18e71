#pragma once
// The crustaceans that scuttle over the sand and the end-game tank: its glass and water, the
// murk of dirty water, algae, moulded stones, the backlight, and the button that opens it.
#include "engine/core/PixelBuffer.h"

namespace content::art {

// A little shrimp seen from the side, facing left; `hue` 0, 1 or 2 picks its shell.
engine::PixelBuffer PaintCrustacean(int size, int hue);
engine::PixelBuffer PaintEndGameGlass(int width, int height);
engine::PixelBuffer PaintDirtyWater(int width, int height);
engine::PixelBuffer PaintAlgae(int width, int height);
// One stone moulded in a shape: 0 an arch, 1 a tower, 2 a round boulder.
engine::PixelBuffer PaintMouldedStone(int size, int shape);
engine::PixelBuffer PaintBacklight(int width, int height);
engine::PixelBuffer PaintTankIcon(int size);

} // namespace content::art
