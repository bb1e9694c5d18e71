/*
 * Replays the current state of layer 0 from a random point between 1% and 99% of its length on
 * each enable; playback speed is untouched.
 */
#include "game/UI/Effects/StartAnimationAtRandomPlaceWithRandomSpeed.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"

namespace game {

void StartAnimationAtRandomPlaceWithRandomSpeed::OnEnable() {
    auto* anim = GetComponent<engine::Animator>();
    if (!anim) return;
    const engine::AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo(0);
    if (!info.valid()) return;
    anim->Play(info.name, 0, engine::Random::Range(0.01f, 0.99f));
}

} // namespace game
