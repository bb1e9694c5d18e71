/*
 * Hooks the animator's end event in Awake and does the switching when it fires.
 */
#include "framework/Layout/AnimationEnd.h"

#include "engine/anim/Animator.h"

namespace fw {

void AnimationEnd::Awake() {
    if (auto* animator = GetComponent<engine::Animator>())
        animator->AddEventHandler(
            "AnimationHasEnded", [this] { AnimationHasEnded(); }, this);
}

void AnimationEnd::AnimationHasEnded() {
    // Switching on comes first, so an object in both lists ends up off.
    for (auto& go : turnOnOnEnd)
        if (go) go->SetActive(true);
    for (auto& go : turnOffOnEnd)
        if (go) go->SetActive(false);
    engine::Destroy(gameObject());
}

} // namespace fw
