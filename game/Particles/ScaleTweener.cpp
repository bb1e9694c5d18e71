/*
 * Feeds the curve's values into the transform's scale through one subscription, made on the first
 * play and kept for later ones, with z written as 1.
 */
#include "game/Particles/ScaleTweener.h"

#include "engine/scene/GameObject.h"

namespace game {

void ScaleTweener::OnEnable() {
    if (RunOnEnable) PlayTween();
}

void ScaleTweener::OnDisable() { transform()->SetLocalScale(OriginalScale); }

void ScaleTweener::PlayTween() {
    if (!gameObject()->activeInHierarchy()) return;
    if (!Initialized) {
        Initialized = true;
        update_ = tweener.UpdateVector.Subscribe([this](float v) {
            transform()->SetLocalScale({OriginalScale.x + v, OriginalScale.y + v, 1.0f});
        });
    }
    tweener.Play(this);
}

} // namespace game
