/*
 * Adds step to both texture offsets once per frame, starting from the material's own offset.
 */
#include "game/UI/Effects/MoveUVMaterial.h"

namespace game {

void MoveUVMaterial::Start() {
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (auto* r = spriteRenderer.Get()) {
        const engine::Vector2 offset = r->material()->mainTextureOffset;
        textureW = offset.x;
        textureH = offset.y;
    }
}

void MoveUVMaterial::Update() {
    auto* r = spriteRenderer.Get();
    if (!r) return;
    // Not scaled by frame time: 60 frames move the offset by 0.054.
    textureW += step;
    textureH += step;
    r->material()->mainTextureOffset = {textureW, textureH};
}

} // namespace game
