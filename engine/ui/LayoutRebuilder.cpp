#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Loop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

// Every live fitter and group, whatever its state: the pass checks that as it goes.
std::vector<Component*>& Controllers() {
    static std::vector<Component*> list;
    return list;
}

struct PassState {
    unsigned mark = 0;
    std::vector<Canvas*> roots; // kept between frames for its capacity
};

PassState& Pass() {
    static PassState s;
    return s;
}

// The topmost object carrying a canvas on the way up from t (t included), or null.
Transform* TopCanvasObject(Transform* t) {
    Transform* top = nullptr;
    for (; t; t = t->parent())
        if (t->gameObject()->FirstOfKind<Canvas>()) top = t;
    return top;
}

} // namespace

void LayoutRebuilder::AddController(Component* c) { Controllers().push_back(c); }

void LayoutRebuilder::RemoveController(Component* c) {
    auto& list = Controllers();
    if (auto it = std::find(list.begin(), list.end(), c); it != list.end()) {
        *it = list.back();
        list.pop_back();
    }
}

// marked: only children carrying this pass's mark lead to a controller; the others are skipped.
void LayoutRebuilder::Visit(Transform* t, int axis, bool marked, unsigned mark) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    go->ForEachOfKind<ContentSizeFitter>([axis](ContentSizeFitter* f) {
        if (f->enabled()) f->SetLayout(axis);
    });
    go->ForEachOfKind<LayoutGroup>([axis](LayoutGroup* g) {
        if (g->enabled()) g->SetLayout(axis);
    });
    for (std::size_t i = 0; i < t->children_.size(); ++i) {
        Transform* child = t->children_[i];
        if (!marked || child->layoutMark_ == mark) Visit(child, axis, marked, mark);
    }
}

void LayoutRebuilder::Rebuild(Transform* root) {
    for (int axis = 0; axis < 2; ++axis) {
        LayoutUtility::CacheScope cache;
        Visit(root, axis, false, 0);
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (layoutRoot) Rebuild(layoutRoot);
}

void LayoutRebuilder::RebuildAll() {
    auto& controllers = Controllers();
    if (controllers.empty()) return;
    PassState& s = Pass();
    if (++s.mark == 0) ++s.mark;
    const unsigned mark = s.mark;
    s.roots.clear();
    // Mark the way from every controller that takes part up to its tree's root canvas; the
    // trees are those of the active and enabled root canvases, as the whole walk had them.
    for (Component* c : controllers) {
        GameObject* go = c->gameObject();
        if (!go || !go->activeInHierarchy()) continue;
        Transform* top = TopCanvasObject(go->transform());
        if (!top) continue;
        bool laidOut = false;
        top->gameObject()->ForEachOfKind<Canvas>([&](Canvas* canvas) {
            if (!canvas->isActiveAndEnabled()) return;
            laidOut = true;
            if (std::find(s.roots.begin(), s.roots.end(), canvas) == s.roots.end()) s.roots.push_back(canvas);
        });
        if (!laidOut) continue;
        for (Transform* t = go->transform(); t && t->layoutMark_ != mark; t = t->parent()) t->layoutMark_ = mark;
    }
    // Trees do not reach into each other, so the order of the roots does not matter here.
    for (Canvas* root : s.roots)
        for (int axis = 0; axis < 2; ++axis) {
            LayoutUtility::CacheScope cache;
            Visit(root->transform(), axis, true, mark);
        }
}

void LayoutRebuilder::EnsureFrameHook() {
    // Loop hooks outlive process resets, so one subscription serves the whole run.
    static Subscription hook = Loop::AddPreRenderHook([] { RebuildAll(); });
}

} // namespace engine
