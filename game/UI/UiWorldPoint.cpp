/*
 * Gives one world position for both world objects and interface elements; a null transform yields
 * a default vector, and without a main camera the plain position is returned.
 */
#include "game/UI/UiWorldPoint.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace game {

engine::Vector3 UiWorldPoint(const engine::Transform* transform) {
    if (!transform) return {};
    const auto* rect = dynamic_cast<const engine::RectTransform*>(transform);
    auto* camera = engine::Camera::main();
    if (!rect || !camera) return transform->position();
    const engine::Vector2 centre = rect->worldRect().center();
    // The third value is the depth in front of the camera. For an unrotated camera at z = -10 it
    // is 10, which puts the result on the z = 0 plane.
    return camera->ScreenToWorldPoint({centre.x, centre.y, -camera->transform()->position().z});
}

} // namespace game
