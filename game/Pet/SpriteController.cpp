#include "game/Pet/SpriteController.h"

#include "engine/core/ProcessReset.h"

namespace game {
namespace {
engine::ProcessResetRegistration reset{"SpriteController", [] { SpriteController::instance = nullptr; }};
} // namespace

void SpriteController::ChangeAnimationTo(const std::string& trigger) {
    if (auto* anim = petAnim.Get()) anim->SetTrigger(trigger);
}

void SpriteController::ChangeAnimationTo(const std::string& flag, bool value) {
    if (auto* anim = petAnim.Get()) anim->SetBool(flag, value);
}

} // namespace game
