#pragma once
// Scrolls a raw image's texture every fixed step.
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/RawImage.h"

namespace game {

class MoveUVRect : public engine::MonoBehaviour {
public:
    engine::Handle<engine::RawImage> rawImage;
    float textureW = 0.f;
    float textureH = 0.f;
    float speedX = 0.005f;
    float speedY = 0.005f;

protected:
    void Start() override;
    void FixedUpdate() override;
};

} // namespace game
