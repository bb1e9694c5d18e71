#include "game/Interactions/LoveBehaviour.h"

#include "game/Pet/AxolotlStats.h"

namespace game {

float LoveBehaviour::loveValue() { return AxolotlStats::GetStat(eAxolotlStat::LOVE); }

void LoveBehaviour::SetLoveValue(float value) { AxolotlStats::SetStat(eAxolotlStat::LOVE, value); }

} // namespace game
