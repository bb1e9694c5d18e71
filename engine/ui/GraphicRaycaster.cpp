#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    auto* canvas = GetComponent<Canvas>();
    if (!canvas) return;
    std::vector<Graphic*> graphics;
    canvas->CollectGraphics(graphics);
    int depth = static_cast<int>(graphics.size());
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it, --depth) {
        Graphic* g = *it;
        if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
        if (ignoreReversedGraphics) {
            Vector3 s = g->transform()->lossyScale();
            if (s.x == 0.f || s.y == 0.f) continue;
        }
        if (!g->Raycast(screenPoint)) continue;
        if (!CanvasGroup::AllowsRaycasts(g->transform())) continue;
        RaycastResult r;
        r.gameObject = g->gameObject();
        r.screenPosition = screenPoint;
        r.worldPosition = {screenPoint.x, screenPoint.y, g->transform()->position().z};
        r.sortingOrder = canvas->sortingOrder;
        r.depth = depth;
        r.isInterface = true;
        results.push_back(r);
    }
}

} // namespace engine
