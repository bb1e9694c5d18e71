#pragma once
// Evaluates an Ease at t in 0..1 (clamped): 0 at the start, 1 at the end; OutBack overshoots
// in between.
#include "engine/anim/Ease.h"

namespace engine {

struct Easing {
    static float Evaluate(Ease ease, float t);
};

} // namespace engine
