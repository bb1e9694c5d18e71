/*
 * Maps clamped progress to eased progress with one formula per curve.
 */
#include "engine/anim/Easing.h"

#include "engine/core/Mathf.h"

#include <cmath>

namespace engine {
namespace {

// Four parabolas that meet at height 1. As n equals d squared, the first reaches 1 at t = 1/d,
// about 0.364, where the second starts from 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

} // namespace

float Easing::Evaluate(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : 1.f - (2.f - 2.f * t) * (2.f - 2.f * t) * 0.5f;
    case Ease::OutBack: {
        constexpr float s = 1.70158f;
        float u = t - 1.f;
        // u runs from -1 to 0. Halfway, u = -0.5 gives about 1.088, already past the end value,
        // before settling at 1.
        return u * u * ((s + 1.f) * u + s) + 1.f;
    }
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutSine: return -0.5f * (std::cos(Mathf::PI * t) - 1.f);
    case Ease::OutCubic: {
        float u = t - 1.f;
        return u * u * u + 1.f;
    }
    }
    return t;
}

} // namespace engine
