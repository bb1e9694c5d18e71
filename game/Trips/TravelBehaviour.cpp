#include "game/Trips/TravelBehaviour.h"

#include "engine/core/ProcessReset.h"

#include <algorithm>

namespace game {
namespace {
engine::ProcessResetRegistration reset{"TravelBehaviour", [] { TravelBehaviour::instance = nullptr; }};
} // namespace

void TravelBehaviour::AddTravelEnergy(int amount) { value = std::min(value + static_cast<float>(amount), maxEnergy); }

} // namespace game
