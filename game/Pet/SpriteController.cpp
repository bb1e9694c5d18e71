/*
 * Passes triggers and flags to the pet's animator, and answers a press with a tap animation, a
 * sound and a spell of camera following. Animator calls are dropped while petAnim is empty.
 */
#include "game/Pet/SpriteController.h"

#include "engine/core/ProcessReset.h"

#include "game/Audio/AudioManager.h"
#include "game/Camera/CameraDrag.h"
#include "game/Evolution/ExperienceBehaviour.h"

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

void SpriteController::OnMouseDown() {
    if (CameraDrag::Locked) return;
    ChangeAnimationTo("Tap");
    auto* exp = ExperienceBehaviour::instance.Get();
    const bool evolving = exp && exp->isEvolving;
    if (!evolving) {
        if (auto* audio = AudioManager::instance.Get()) audio->PlaySound(eSoundClips::axolote2);
    }
    // Otherwise an earlier tap's timer would switch following off before the latest tap's time is
    // up.
    StopAllCoroutines();
    StartCoroutine(FollowAWhile());
}

engine::Routine SpriteController::FollowAWhile() {
    if (auto* cam = CameraDrag::instance.Get()) cam->followTarget = true;
    co_await engine::WaitForSeconds(tapFollowSeconds);
    // Looked up again because the camera may have gone during the wait.
    if (auto* cam = CameraDrag::instance.Get()) cam->followTarget = false;
}

} // namespace game
