/*
 * Keeps the Sad animation state in step with the love need: cleared when a loop finds the curve
 * running, set once it has ended.
 */
#include "game/Needs/LoveTimer.h"

#include "game/Pet/AxolotlStats.h"
#include "game/Pet/SpriteController.h"

namespace game {

void LoveTimer::Awake() {
    if (!instance) instance = this;
}

void LoveTimer::OnCurveRunning() {
    if (auto* sprites = SpriteController::instance.Get()) sprites->ChangeAnimationTo("Sad", false);
}

void LoveTimer::OnCurveEnded() {
    if (auto* sprites = SpriteController::instance.Get()) {
        sprites->ChangeAnimationTo("Sad", true);
        sprites->ChangeAnimationTo("Happy", false);
    }
    // Outside the sprite check, so the stat reaches 0 even without a sprite controller.
    AxolotlStats::SetStat(eAxolotlStat::LOVE, 0.0f);
}

} // namespace game
