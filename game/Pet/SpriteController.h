#pragma once
// The bridge to the pet's animator: every care action, activity and minigame drives the pet by
// parameter name through it.
#include "engine/anim/Animator.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/Pet/ePetState.h"

#include <string>

namespace game {

class SpriteController : public engine::MonoBehaviour {
public:
    // Each creation overwrites it.
    static inline engine::Handle<SpriteController> instance;

    // The pet's animator.
    engine::Handle<engine::Animator> petAnim;

    // Sets the animator trigger of that name.
    void ChangeAnimationTo(const std::string& trigger);
    // Sets the animator flag of that name.
    void ChangeAnimationTo(const std::string& flag, bool value);
    // Sets the flag named after the state.
    void UpdateFace(ePetState state, bool value) { ChangeAnimationTo(std::string(EnumName(state)), value); }

protected:
    void Awake() override { instance = this; }
};

} // namespace game
