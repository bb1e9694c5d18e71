#include "game/Pet/ExperienceBehaviour.h"

#include "engine/core/ProcessReset.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"ExperienceBehaviour", [] {
    ExperienceBehaviour::instance = nullptr;
    ExperienceBehaviour::canAdd = false;
}};
} // namespace

void ExperienceBehaviour::Start() { instance = this; }

// The portrait joins with the experience bar.
void ExperienceBehaviour::UpdateCurrentSticker() {}

} // namespace game
