#pragma once
// The activities' art: the party button's hat, the bunting and confetti of the party, and the
// treasure hunt's spyglass.
#include "engine/render/PixelBuffer.h"

namespace content::art {

// A striped party hat with a pompom and a few bits of confetti.
engine::PixelBuffer PaintPartyHat(int size);
// A garland of triangular flags sagging across the width, with confetti under it.
engine::PixelBuffer PaintBunting(int width, int height);
// A brass spyglass over a small chest: the treasure hunt's button.
engine::PixelBuffer PaintSpyglass(int size);

} // namespace content::art
