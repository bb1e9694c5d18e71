#pragma once
// Makes a canvas's graphics hittable: the topmost graphics under a screen point, in reverse draw
// order, honouring raycastTarget, active and enabled state, masks and canvas groups that do not
// block raycasts. A canvas without one is never hit.
// A raycast walks the canvas's tree once, carrying each object's placement down from its parent,
// and skips the graphics (and, below a mask, the subtrees) that lie clearly away from the point;
// only the few left get the exact test. So an override of Graphic::Raycast may narrow a graphic's
// hits within its rectangle but not widen them beyond it.
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/RaycastResult.h"

#include <utility>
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
    // The graphics left for the exact test, in draw order, with their depth (1: drawn first);
    // reused from tap to tap.
    mutable std::vector<std::pair<Graphic*, int>> candidates_;
};

} // namespace engine
