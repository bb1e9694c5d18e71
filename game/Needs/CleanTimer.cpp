/*
 * Handles the end of the clean curve by showing dirt for the pet's age and setting the CLEAN stat
 * to zero.
 */
#include "game/Needs/CleanTimer.h"

#include "game/Interactions/ShowerheadBehaviour.h"
#include "game/Pet/AxolotlEvolution.h"
#include "game/Pet/AxolotlStats.h"

namespace game {

void CleanTimer::Awake() {
    if (!instance) instance = this;
}

void CleanTimer::OnCurveRunning() {}

void CleanTimer::OnCurveEnded() {
    if (auto* shower = showerhead.Get()) shower->TurnOnDirt(AxolotlEvolution::GetAge(), true);
    AxolotlStats::SetStat(eAxolotlStat::CLEAN, 0.0f);
}

} // namespace game
