#include "game/Pet/PetBehaviour.h"

#include "engine/core/ProcessReset.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"PetBehaviour", [] { PetBehaviour::instance = nullptr; }};
} // namespace

void PetBehaviour::Start() { instance = this; }

} // namespace game
