#pragma once
// A curtain popup that plays named states of its animator, or "Enter" then "Exit" after a while.
#include "engine/core/Routine.h"

#include "framework/PopupManager/NavigationItem.h"

#include <functional>
#include <string>

namespace fw {

class CurtainObject : public NavigationItem {
public:
    engine::Handle<engine::Animator> curtainAnimation;

    engine::Animator* CurtainAnimator() const { return curtainAnimation.Get(); }
    void SetAnimationEndedCallback(std::function<void()> callback) { _animationEndedCallback = std::move(callback); }

    void RunAnimation(const std::string& stateName);
    void EnterExitOnTime(float seconds);
    // An animation-event target.
    void AnimationEnded();

protected:
    void Start() override;

private:
    void FindAnimator();
    engine::Routine EnterExit(float seconds);

    std::function<void()> _animationEndedCallback;
};

} // namespace fw
