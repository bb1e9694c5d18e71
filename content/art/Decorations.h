#pragma once
// The aquarium's decorations, one picture each: a castle, a treasure chest, a shell, a starfish,
// an anchor, a coral arch, a mushroom house and a lighthouse.
#include "engine/core/PixelBuffer.h"

namespace content::art {

inline constexpr int kDecorationCount = 8;
engine::PixelBuffer PaintDecoration(int id, int size);

} // namespace content::art
