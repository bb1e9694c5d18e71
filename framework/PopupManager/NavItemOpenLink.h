#pragma once
// Placed on a popup animator's "open" state: tells the popup when its open animation is over.
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/scene/Handle.h"

namespace fw {

class NavigationItem;

class NavItemOpenLink : public engine::StateMachineBehaviour {
public:
    engine::Handle<NavigationItem> item;
    void SetNavItem(NavigationItem* navItem) { item = navItem; }
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};

} // namespace fw
