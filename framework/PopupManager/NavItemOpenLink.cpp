#include "framework/PopupManager/NavItemOpenLink.h"

#include "engine/anim/Animator.h"

#include "framework/PopupManager/NavigationItem.h"

namespace fw {

void NavItemOpenLink::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // A rebound animator makes fresh links that the popup has not told yet.
    NavigationItem* target = item ? item.Get() : animator.GetComponent<NavigationItem>();
    if (target) target->OnOpenAnimationEnds();
}

} // namespace fw
