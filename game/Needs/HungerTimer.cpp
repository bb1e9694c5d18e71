/*
 * Shows hunger through the pet's animation while the curve runs, and adds particles and a zero
 * FOOD stat once it ends.
 */
#include "game/Needs/HungerTimer.h"

#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/AxolotlStats.h"
#include "game/Pet/SpriteController.h"

namespace game {

void HungerTimer::Awake() {
    if (!instance) instance = this;
}

void HungerTimer::EnableHungerParticles(int age, bool on) {
    // Ages outside BABY to ADULT are ignored. The slot is the age minus one, so age 1 uses slot 0.
    if (age < static_cast<int>(eAxolotlAge::BABY) || age > static_cast<int>(eAxolotlAge::ADULT)) return;
    if (auto* particles = hungerParticles[static_cast<std::size_t>(age - 1)].Get()) particles->SetActive(on);
}

void HungerTimer::OnCurveRunning() {
    if (auto* sprites = SpriteController::instance.Get()) sprites->ChangeAnimationTo("Hungry", false);
}

void HungerTimer::OnCurveEnded() {
    if (auto* sprites = SpriteController::instance.Get()) {
        sprites->ChangeAnimationTo("Happy", false);
        sprites->ChangeAnimationTo("Hungry", true);
    }
    // Particles and stat are set even when no SpriteController is present.
    EnableHungerParticles(AxolotlEvolution::GetAge(), true);
    AxolotlStats::SetStat(eAxolotlStat::FOOD, 0.0f);
}

} // namespace game
