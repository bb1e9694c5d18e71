#pragma once
// Scales its rect transform by the screen's orientation when created.
#include "engine/scene/MonoBehaviour.h"

namespace fw {

class ScaleRectTransformDependingScreenOrientation : public engine::MonoBehaviour {
public:
    float scaleLandscape = 1.f;
    float scalePortrait = 1.f;

protected:
    void Awake() override;
};

} // namespace fw
