#pragma once
// Clips the children to this object's rectangle without a graphic of its own.
#include "engine/core/Vector2.h"
#include "engine/scene/MonoBehaviour.h"

namespace engine {

class RectMask2D : public MonoBehaviour {
public:
    Vector2 softness{};

    RectMask2D();
    ~RectMask2D() override;
};

} // namespace engine
