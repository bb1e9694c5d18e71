#pragma once
// Makes a canvas's graphics hittable: the topmost graphics under a screen point, in reverse draw
// order, honouring raycastTarget, active and enabled state, masks and canvas groups that do not
// block raycasts. A canvas without one is never hit.
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace engine {

class Canvas;
class Graphic;

class GraphicRaycaster : public MonoBehaviour {
public:
    bool ignoreReversedGraphics = true;

    // Appends hits topmost first.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const;

private:
    mutable std::vector<Graphic*> graphics_; // the canvas's graphics while a raycast runs
};

} // namespace engine
