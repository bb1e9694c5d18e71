#include "engine/ui/MaskUtility.h"

#include "engine/core/ProcessReset.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/OwnerIndex.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

// The masks register and unregister themselves as they are made and destroyed; a reset only
// drops what the indexes derived.
ProcessResetRegistration reset{"engine.MaskUtility", [] {
                                   MaskUtility::masks().Invalidate();
                                   MaskUtility::rectMasks().Invalidate();
                               }};

// Whether the first of the components on go is enabled (as GetComponent would find it).
bool FirstEnabled(OwnerIndex& index, const GameObject* go) {
    auto on = index.On(go);
    return !on.empty() && on.front()->enabled();
}

} // namespace

OwnerIndex& MaskUtility::masks() {
    static OwnerIndex& index = *new OwnerIndex; // never destroyed: components may outlive statics at exit
    return index;
}

OwnerIndex& MaskUtility::rectMasks() {
    static OwnerIndex& index = *new OwnerIndex; // never destroyed: components may outlive statics at exit
    return index;
}

std::optional<Rect> MaskUtility::ClipRect(const Transform* t, bool includeSelf) {
    std::optional<Rect> clip;
    OwnerIndex& masks = MaskUtility::masks();
    OwnerIndex& rectMasks = MaskUtility::rectMasks();
    if (masks.empty() && rectMasks.empty()) return clip;
    for (const Transform* p = includeSelf ? t : t->parent(); p; p = p->parent()) {
        GameObject* go = p->gameObject();
        bool clips = FirstEnabled(masks, go) || FirstEnabled(rectMasks, go);
        if (!clips) continue;
        auto* rt = RectTransform::Of(p);
        if (!rt) continue;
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
