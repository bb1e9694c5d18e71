#include "game/Pet/PetBehaviour.h"

#include "engine/core/ProcessReset.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"PetBehaviour", [] { PetBehaviour::instance = nullptr; }};
} // namespace

void PetBehaviour::Start() { instance = this; }

void PetBehaviour::CallCenterAxolotl(std::function<void()> onArrived) {
    if (onArrived) onArrived();
}

void PetBehaviour::ResumeMoving() {}

void PetBehaviour::StopMoving() {}

} // namespace game
