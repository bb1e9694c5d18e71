/*
 * Sends the rectangle's centre through the main camera as a screen point and flattens z; without a
 * rectangle or camera the result is a default Vector3.
 */
#include "game/UI/InterfaceWorldPoint.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace game {

engine::Vector3 InterfaceWorldPoint(const engine::RectTransform* rect) {
    engine::Camera* camera = engine::Camera::main();
    if (!rect || !camera) return {};
    const engine::Vector2 c = rect->worldRect().center();
    engine::Vector3 world = camera->ScreenToWorldPoint({c.x, c.y, 0.f});
    world.z = 0.f;
    return world;
}

} // namespace game
