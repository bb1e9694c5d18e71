#include "game/UI/Widgets/RotateBall.h"

#include <cmath>
#include <numbers>

namespace game {

void RotateBall::Update() {
    auto* ball = ballMinigame.Get();
    if (!ball || !ball->activeInHierarchy()) return;
    // The z component of the rotation as a quaternion, added as degrees: it speeds the spin up a
    // touch as the ball turns.
    const float angle = transform()->eulerAngles().z * std::numbers::pi_v<float> / 180.f;
    const float quaternionZ = std::sin(angle * 0.5f);
    transform()->Rotate({0.f, 0.f, speed + quaternionZ});
}

} // namespace game
