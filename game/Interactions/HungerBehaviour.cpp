#include "game/Interactions/HungerBehaviour.h"

#include "engine/core/ProcessReset.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"HungerBehaviour", [] { HungerBehaviour::instance.Reset(); }};
} // namespace

void HungerBehaviour::Finish() {}

} // namespace game
