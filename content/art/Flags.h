#pragma once
// The language picker's flags, one for each language the game is written in, by the
// platform's language number; an unknown number gets a plain white flag.
#include "engine/render/PixelBuffer.h"

namespace content::art {

engine::PixelBuffer PaintLanguageFlag(int language, int width, int height);

} // namespace content::art
