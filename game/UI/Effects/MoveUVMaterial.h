#pragma once
// Scrolls a sprite renderer's texture a little every frame.
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class MoveUVMaterial : public engine::MonoBehaviour {
public:
    static constexpr float step = 0.0009f;

    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    float textureW = 0.f;
    float textureH = 0.f;

protected:
    void Start() override;
    void Update() override;
};

} // namespace game
