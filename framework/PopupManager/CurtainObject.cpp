/*
 * Plays named states on an animator looked up among the object's children, and passes the
 * end-of-animation event to one stored callback.
 */
#include "framework/PopupManager/CurtainObject.h"

#include "engine/anim/Animator.h"
#include "engine/scene/MonoBehaviour.h"

namespace fw {

// Also called before each play, as RunAnimation may come before Start; an animator already
// assigned is kept.
void CurtainObject::FindAnimator() {
    if (!curtainAnimation) curtainAnimation = GetComponentInChildren<engine::Animator>();
}

void CurtainObject::Start() {
    NavigationItem::Start();
    FindAnimator();
}

void CurtainObject::RunAnimation(const std::string& stateName) {
    FindAnimator();
    if (curtainAnimation) curtainAnimation->Play(stateName);
}

void CurtainObject::EnterExitOnTime(float seconds) { StartCoroutine(EnterExit(seconds)); }

// The wait counts from the start of "Enter", so `seconds` has to cover that state's own length.
engine::Routine CurtainObject::EnterExit(float seconds) {
    RunAnimation("Enter");
    co_await engine::WaitForSeconds(seconds);
    RunAnimation("Exit");
}

void CurtainObject::AnimationEnded() {
    if (_animationEndedCallback) _animationEndedCallback();
}

} // namespace fw
