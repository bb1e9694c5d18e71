/*
 * Places a canvas within the hierarchy and settles draw order. Walks up the parents tell root
 * canvases from nested ones; RootCanvasesInDrawOrder lists the roots, and CollectGraphics gathers
 * the graphics beneath one. Layout itself is left to LayoutRebuilder, whose frame hook Awake
 * ensures.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <functional>

namespace engine {

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (t->gameObject()->FirstOfKind<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->FirstOfKind<Canvas>()) root = c;
    return root;
}

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(transform()); }

// A disabled scaler is ignored, so the stored factor applies again.
float Canvas::scaleFactor() const {
    if (auto* scaler = gameObject()->FirstOfKind<CanvasScaler>(); scaler && scaler->enabled())
        return scaler->ComputeScaleFactor();
    return scaleFactor_;
}

// Zero, negative and NaN factors are dropped and the previous one stays, which keeps it fit to
// divide by.
void Canvas::SetScaleFactor(float factor) {
    if (factor > 0.f) scaleFactor_ = factor;
}

void Canvas::Awake() { LayoutRebuilder::EnsureFrameHook(); }

// Appends to out without clearing it.
void Canvas::CollectGraphics(std::vector<Graphic*>& out) const {
    std::function<void(Transform*)> visit = [&](Transform* t) {
        GameObject* go = t->gameObject();
        // An inactive object ends the descent, leaving out its whole subtree.
        if (!go->activeInHierarchy()) return;
        for (auto* g : go->GetComponents<Graphic>())
            if (g->enabled()) out.push_back(g);
        for (int i = 0; i < t->childCount(); ++i) visit(t->GetChild(i));
    };
    visit(transform());
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : FindObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    // Stable, so canvases with equal sortingOrder keep the order FindObjectsOfType gave them.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

void Canvas::ForceUpdateCanvases() { LayoutRebuilder::RebuildAll(); }

} // namespace engine
