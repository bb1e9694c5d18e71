#include "engine/ui/MaskUtility.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

std::optional<Rect> MaskUtility::ClipRect(const Transform* t, bool includeSelf) {
    std::optional<Rect> clip;
    for (const Transform* p = includeSelf ? t : t->parent(); p; p = p->parent()) {
        GameObject* go = p->gameObject();
        auto* mask = go->GetComponent<Mask>();
        auto* rectMask = go->GetComponent<RectMask2D>();
        bool clips = (mask && mask->enabled()) || (rectMask && rectMask->enabled());
        auto* rt = dynamic_cast<const RectTransform*>(p);
        if (!clips || !rt) continue;
        Rect r = rt->worldRect();
        if (!clip) {
            clip = r;
        } else {
            float x0 = std::max(clip->xMin(), r.xMin()), y0 = std::max(clip->yMin(), r.yMin());
            float x1 = std::min(clip->xMax(), r.xMax()), y1 = std::min(clip->yMax(), r.yMax());
            clip = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
        }
    }
    return clip;
}

bool MaskUtility::IsVisibleThroughMasks(const Transform* t, Vector2 p) {
    auto clip = ClipRect(t);
    if (!clip) return true;
    return p.x >= clip->xMin() && p.x <= clip->xMax() && p.y >= clip->yMin() && p.y <= clip->yMax() &&
           clip->width > 0.f && clip->height > 0.f;
}

} // namespace engine
