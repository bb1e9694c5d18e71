#pragma once
// Scales a placement's layout, drawn for originalSize, to the screen's longer side.
#include "engine/core/Vector2.h"
#include "engine/scene/MonoBehaviour.h"

namespace fw {

class CrossPromoScaler : public engine::MonoBehaviour {
public:
    engine::Vector2 originalSize{1024.f, 768.f};

protected:
    void Start() override;
};

} // namespace fw
