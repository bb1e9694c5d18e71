#pragma once
// The easing curves tweens use (the usual Penner set the game's motions call for).
namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack, OutBounce, InOutSine, OutCubic };

} // namespace engine
