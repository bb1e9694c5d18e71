#pragma once
// The aquarium's painted background: water shading from the bright surface to the deep, soft
// light rays, a sandy floor with rocks and swaying plants.
#include "engine/render/PixelBuffer.h"

namespace content::art {

engine::PixelBuffer PaintWaterBackdrop(int width, int height);

} // namespace content::art
