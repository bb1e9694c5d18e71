#pragma once
// The bridge to the pet's animator: every care action, activity and minigame drives the pet by
// parameter name through it. A tap on the pet's collider plays "Tap" and lets the camera follow
// the pet a moment.
#include "engine/anim/Animator.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/IPointerDownHandler.h"

#include "game/Pet/ePetState.h"

#include <string>

namespace game {

class SpriteController : public engine::MonoBehaviour, public engine::IPointerDownHandler {
public:
    // Each creation overwrites it.
    static inline engine::Handle<SpriteController> instance;
    // How long a tap lets the camera follow the pet.
    static constexpr float tapFollowSeconds = 0.7f;

    // The pet's animator.
    engine::Handle<engine::Animator> petAnim;

    // Sets the animator trigger of that name.
    void ChangeAnimationTo(const std::string& trigger);
    // Sets the animator flag of that name.
    void ChangeAnimationTo(const std::string& flag, bool value);
    // Sets the flag named after the state.
    void UpdateFace(ePetState state, bool value) { ChangeAnimationTo(std::string(EnumName(state)), value); }

    // The pet's collider was clicked.
    void OnMouseDown();
    void OnPointerDown(engine::PointerEventData&) override { OnMouseDown(); }

protected:
    void Awake() override { instance = this; }

private:
    engine::Routine FollowAWhile();
};

} // namespace game
