#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    auto* canvas = gameObject()->FirstOfKind<Canvas>();
    if (!canvas) return;
    // Reused from tap to tap: a raycast runs every frame a finger is down.
    graphics_.clear();
    canvas->CollectGraphics(graphics_);
    int depth = static_cast<int>(graphics_.size());
    for (auto it = graphics_.rbegin(); it != graphics_.rend(); ++it, --depth) {
        Graphic* g = *it;
        if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
        // The cheap tests first: the geometry walks the parents' rectangles.
        if (!CanvasGroup::AllowsRaycasts(g->transform())) continue;
        if (!g->Raycast(screenPoint)) continue;
        if (ignoreReversedGraphics) {
            Vector3 s = g->transform()->lossyScale();
            if (s.x == 0.f || s.y == 0.f) continue;
        }
        RaycastResult r;
        r.gameObject = g->gameObject();
        r.screenPosition = screenPoint;
        r.worldPosition = {screenPoint.x, screenPoint.y, g->transform()->position().z};
        r.sortingOrder = canvas->sortingOrder;
        r.depth = depth;
        r.isInterface = true;
        results.push_back(r);
    }
    graphics_.clear();
}

} // namespace engine
