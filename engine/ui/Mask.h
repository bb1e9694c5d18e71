#pragma once
// Clips the children to this object's rectangle (drawing and raycasts); showMaskGraphic says
// whether the mask's own graphic is drawn.
#include "engine/scene/MonoBehaviour.h"

namespace engine {

class Mask : public MonoBehaviour {
public:
    bool showMaskGraphic = true;

    Mask();
    ~Mask() override;
};

} // namespace engine
