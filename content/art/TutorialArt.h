#pragma once
// The pictures of the book's tutorial pages: each a little scene of what the page tells of.
#include "engine/core/PixelBuffer.h"

namespace content::art {

// Page 0 the minigames, 1 the hats, 2 the foods, 3 the markets.
engine::PixelBuffer PaintBookTutorialPage(int page, int size);

} // namespace content::art
