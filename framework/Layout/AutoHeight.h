#pragma once
// Gives a layout element the height of the rectangle two levels up (the nearest rect transform
// at or above the grandparent), once, when it starts.
#include "engine/scene/MonoBehaviour.h"

namespace engine {
class LayoutElement;
class RectTransform;
} // namespace engine

namespace fw {

class AutoHeight : public engine::MonoBehaviour {
public:
    engine::Handle<engine::LayoutElement> layoutElementComponent;

    // The nearest rect transform at or above the ancestor `levels` up (null when none).
    static engine::RectTransform* RectAtOrAbove(engine::Transform* from, int levels);

protected:
    void Start() override;
};

} // namespace fw
