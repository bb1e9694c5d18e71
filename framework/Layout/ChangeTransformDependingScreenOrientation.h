#pragma once
// Scales and places its object by the screen's orientation when created.
#include "engine/core/Vector3.h"
#include "engine/scene/MonoBehaviour.h"

namespace fw {

class ChangeTransformDependingScreenOrientation : public engine::MonoBehaviour {
public:
    float scaleLandscape = 1.f;
    float scalePortrait = 1.f;
    engine::Vector3 positionLandscape;
    engine::Vector3 positionPortrait;

protected:
    void Awake() override;
};

} // namespace fw
