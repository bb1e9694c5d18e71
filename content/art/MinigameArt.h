#pragma once
// The minigames' art: tinted bubbles, the bomb among them and the burst of a popped bubble.
#include "engine/render/PixelBuffer.h"

#include "content/art/ColorF.h"

namespace content::art {

engine::PixelBuffer PaintTintedBubble(int size, ColorF tint);
engine::PixelBuffer PaintBomb(int size);
engine::PixelBuffer PaintPop(int size);
// A round face with a small bubble cluster: the minigame menu's button and its bubble entry.
engine::PixelBuffer PaintBubblesIcon(int size);
// A beach ball in two colours: the ball catch's balls and its menu entry.
engine::PixelBuffer PaintBall(int size, ColorF color);

} // namespace content::art
