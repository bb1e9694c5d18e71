#pragma once
// The snake minigame's pieces: the wriggling worm treats and the spiny urchins to avoid.
#include "engine/render/PixelBuffer.h"

namespace content::art {

engine::PixelBuffer PaintWormTreat(int size);
engine::PixelBuffer PaintUrchin(int size);

} // namespace content::art
