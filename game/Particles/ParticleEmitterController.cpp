/*
 * Plays bursts on particle systems already placed in the scene, so a new burst moves the one of
 * its kind.
 */
#include "game/Particles/ParticleEmitterController.h"

#include "engine/core/ProcessReset.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"ParticleEmitterController",
                                       [] { ParticleEmitterController::instance = nullptr; }};
} // namespace

void ParticleEmitterController::EmmitAtPosition(eParticleType kind, engine::Vector3 point, int rate, bool) {
    const auto i = static_cast<std::size_t>(kind);
    // A kind without a slot, or whose system is gone, is skipped silently.
    if (i >= Systems.size()) return;
    auto* system = Systems[i].Get();
    if (!system) return;
    system->transform()->SetPosition(point);
    system->emission.rateOverTime = static_cast<float>(rate);
    system->Play(true);
}

} // namespace game
