/*
 * Drives the logo's scale and opacity from one clock, which restarts whenever the object is
 * enabled; each update advances it, poses the logo and checks for the end.
 */
#include "content/scenes/StudioLogoAnimation.h"

#include "engine/anim/Easing.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

#include "framework/Layout/AnimationEnd.h"

#include <cmath>

namespace content {

namespace {
constexpr float kPopSeconds = 0.6f, kFadeInSeconds = 0.35f, kFadeOutSeconds = 0.5f;
}

void StudioLogoAnimation::OnEnable() {
    elapsed_ = 0.f;
    ended_ = false;
    Pose();
}

void StudioLogoAnimation::Pose() {
    using engine::Mathf;
    const float pop = engine::Easing::Evaluate(engine::Ease::OutBack, elapsed_ / kPopSeconds);
    // The sine starts from zero at 0.6 s, so the breathing joins the pop without a jump.
    const float breath = elapsed_ > kPopSeconds ? 0.03f * std::sin((elapsed_ - kPopSeconds) * 4.f) : 0.f;
    const float scale = Mathf::Lerp(0.4f, 1.f, pop) + breath;
    transform()->SetLocalScale({scale, scale, 1.f});
    if (group) {
        const float in = Mathf::Clamp01(elapsed_ / kFadeInSeconds);
        // With a duration of 3 the fade starts at 2.5 s and is halfway at 2.75. Taking the smaller
        // value lets both fades overlap in a short animation.
        const float out = Mathf::Clamp01((duration - elapsed_) / kFadeOutSeconds);
        group->alpha = std::min(in, out);
    }
}

void StudioLogoAnimation::Update() {
    if (ended_) return;
    elapsed_ += engine::Time::deltaTime();
    Pose();
    if (elapsed_ < duration) return;
    ended_ = true;
    if (auto* end = GetComponent<fw::AnimationEnd>())
        end->AnimationHasEnded();
    else
        engine::Destroy(gameObject());
}

} // namespace content
