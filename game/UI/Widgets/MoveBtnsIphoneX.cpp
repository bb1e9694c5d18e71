/*
 * Shifts the element's local position once at start, on tall screens only.
 */
#include "game/UI/Widgets/MoveBtnsIphoneX.h"

#include "engine/core/Screen.h"

namespace game {

bool MoveBtnsIphoneX::isIphoneXType() {
    // The casts keep the fraction: 1125 by 2436 gives about 2.17 and passes, 1080 by 1920 about
    // 1.78 and does not.
    return static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width()) >= 1.9f;
}

void MoveBtnsIphoneX::Start() {
    if (!isIphoneXType() || offsetVale.empty()) return;
    // Only the first offset is used, along y or x depending on vertical.
    const float d = offsetVale[0];
    engine::Vector3 p = transform()->localPosition();
    if (vertical)
        p.y += d;
    else
        p.x += d;
    transform()->SetLocalPosition(p);
}

} // namespace game
