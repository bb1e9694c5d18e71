#pragma once
// The memory dance's art: the step arrow, the disc behind it that marks a step right or wrong,
// and the menu entry's icon.
#include "engine/render/PixelBuffer.h"

#include "content/art/ColorF.h"

namespace content::art {

// A white arrow pointing up, outlined so it reads on any disc.
engine::PixelBuffer PaintDanceArrow(int size);
// A glossy disc in the colour, with a lighter rim.
engine::PixelBuffer PaintDanceMarker(int size, ColorF color);
// Four small arrows around a note: the dance's entry in the minigame menu.
engine::PixelBuffer PaintDanceIcon(int size);

} // namespace content::art
