/*
 * Shifts the image's uvRect by speedX and speedY per fixed step, starting from its initial
 * position.
 */
#include "game/UI/Effects/MoveUVRect.h"

namespace game {

void MoveUVRect::Start() {
    if (!rawImage) rawImage = GetComponent<engine::RawImage>();
    if (auto* image = rawImage.Get()) {
        textureW = image->uvRect.x;
        textureH = image->uvRect.y;
    }
}

void MoveUVRect::FixedUpdate() {
    auto* image = rawImage.Get();
    if (!image) return;
    textureW += speedX;
    textureH += speedY;
    // Width and height are carried over, so only the position scrolls.
    image->uvRect = engine::Rect{textureW, textureH, image->uvRect.width, image->uvRect.height};
}

} // namespace game
