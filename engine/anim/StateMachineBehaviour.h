#pragma once
// Script attached to an animator state: told when the state is entered, each step while it
// plays, and when it is left. Each animator makes its own instances from the state's factories.
#include "engine/anim/AnimatorStateInfo.h"

namespace engine {

class Animator;

class StateMachineBehaviour {
public:
    StateMachineBehaviour() = default;
    StateMachineBehaviour(const StateMachineBehaviour&) = delete;
    StateMachineBehaviour& operator=(const StateMachineBehaviour&) = delete;
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
};

} // namespace engine
