#pragma once
// The axolotl's animator: every parameter the care actions, the growth and the activities set,
// and states with visible motion of the "Body" child: a slow bob, a squash on a tap, a happy
// wiggle, munching, a shake of the head for "no", a droopy sleep and a shiver before evolving.
#include <memory>

namespace engine {
class AnimatorController;
}

namespace content {

std::shared_ptr<engine::AnimatorController> MakePetAnimatorController();

} // namespace content
