/*
 * Sizes a layout once, at start, by the screen's longer side over originalSize.x: 2048 over 1024
 * sets a scale of 2 and doubles the local position.
 */
#include "framework/CrossPromo/CrossPromoScaler.h"

#include "engine/core/Screen.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace fw {

void CrossPromoScaler::Start() {
    if (originalSize.x <= 0.f) return;
    const float f = static_cast<float>(std::max(engine::Screen::width(), engine::Screen::height())) / originalSize.x;
    transform()->SetLocalScale({f, f, f});
    transform()->SetLocalPosition(transform()->localPosition() * f);
}

} // namespace fw
