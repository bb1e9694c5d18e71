/*
 * Each frame converts the mouse's horizontal position to world space and writes it, scaled, to the
 * pointer's x and z.
 */
#include "game/UI/Widgets/MovePointer.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace game {

void MovePointer::Update() {
    auto* p = pointer.Get();
    auto* cam = engine::Camera::main();
    if (!p || !cam) return;
    const engine::Vector3 own = transform()->position();
    // Only x comes from the mouse; this object's own y and z stand in as screen height and depth.
    const engine::Vector3 w = cam->ScreenToWorldPoint({engine::Input::mousePosition().x, own.y, own.z});
    p->SetPosition({w.x * offset, p->position().y, w.z * offset});
}

} // namespace game
