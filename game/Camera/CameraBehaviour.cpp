/*
 * Copies the target's x and keeps its own y and z; without a target it stays where it is.
 */
#include "game/Camera/CameraBehaviour.h"

namespace game {

void CameraBehaviour::Start() {
    auto* t = target.Get();
    if (!t) return;
    engine::Vector3 p = transform()->position();
    p.x = t->position().x;
    transform()->SetPosition(p);
}

} // namespace game
