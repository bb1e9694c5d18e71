#pragma once
// Copies the anchored position and size of one of two template rectangles, chosen by the
// screen's orientation, onto its own rect transform when created.
#include "engine/scene/MonoBehaviour.h"

namespace engine {
class RectTransform;
}

namespace fw {

class SetRectTransformDepedingScreenOrientation : public engine::MonoBehaviour {
public:
    engine::Handle<engine::RectTransform> setLandscape;
    engine::Handle<engine::RectTransform> setPortraitscape;

protected:
    void Awake() override;
};

} // namespace fw
