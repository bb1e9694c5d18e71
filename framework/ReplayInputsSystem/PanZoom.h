#pragma once
// Two fingers, real or (during a replay) virtual, zoom the main camera.
#include "engine/scene/MonoBehaviour.h"

namespace fw {

class PanZoom : public engine::MonoBehaviour {
public:
    float zoomOutMin = 1.f;
    float zoomOutMax = 8.f;

    // The main camera's size less the increment, within [zoomOutMin, zoomOutMax].
    void Zoom(float increment);

protected:
    void Update() override;
};

} // namespace fw
