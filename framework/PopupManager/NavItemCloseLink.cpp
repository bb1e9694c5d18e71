/*
 * Passes the end of the close state to the linked popup, or to one on the animator's own object
 * when no link is set.
 */
#include "framework/PopupManager/NavItemCloseLink.h"

#include "engine/anim/Animator.h"

#include "framework/PopupManager/NavigationItem.h"

namespace fw {

void NavItemCloseLink::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    NavigationItem* target = item ? item.Get() : animator.GetComponent<NavigationItem>();
    if (target) target->OnCloseAnimationEnds();
}

} // namespace fw
