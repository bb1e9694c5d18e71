#pragma once
// Placed on a popup animator's "close" state: tells the popup when its close animation is over.
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/scene/Handle.h"

namespace fw {

class NavigationItem;

class NavItemCloseLink : public engine::StateMachineBehaviour {
public:
    engine::Handle<NavigationItem> item;
    void SetNavItem(NavigationItem* navItem) { item = navItem; }
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};

} // namespace fw
