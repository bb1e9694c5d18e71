#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Loop.h"
#include "engine/scene/FindObjects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <functional>

namespace engine {

void LayoutRebuilder::Rebuild(Transform* root) {
    for (int axis = 0; axis < 2; ++axis) {
        LayoutUtility::CacheScope cache;
        std::function<void(Transform*)> visit = [&](Transform* t) {
            GameObject* go = t->gameObject();
            if (!go->activeInHierarchy()) return;
            for (auto* f : go->GetComponents<ContentSizeFitter>())
                if (f->enabled()) f->SetLayout(axis);
            for (auto* g : go->GetComponents<LayoutGroup>())
                if (g->enabled()) g->SetLayout(axis);
            for (int i = 0; i < t->childCount(); ++i) visit(t->GetChild(i));
        };
        visit(root);
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (layoutRoot) Rebuild(layoutRoot);
}

void LayoutRebuilder::RebuildAll() {
    for (Canvas* c : Canvas::RootCanvasesInDrawOrder()) Rebuild(c->transform());
}

void LayoutRebuilder::EnsureFrameHook() {
    // Loop hooks outlive process resets, so one subscription serves the whole run.
    static Subscription hook = Loop::AddPreRenderHook([] { RebuildAll(); });
}

} // namespace engine
