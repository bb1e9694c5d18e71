/*
 * Recomputes from the live hierarchy which graphics lie under a screen point and what the canvas
 * groups above an object allow, keeping no state between calls. RaycastInterface goes through the
 * canvases and RaycastCanvas through each one's graphics; a graphic counts when GraphicHit finds
 * the point inside it and its clip, and AllowsRaycasts finds no group in the way. The group
 * queries share WalkGroups, so they agree on which groups apply.
 */
#pragma once
// The interface's hit testing and canvas-group state computed the plain way, straight from the
// hierarchy: every object's components searched and cast, every graphic tested. Tests hold the
// engine's faster answers against these.
#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace engine::test::reference {

// Visits enabled groups from t itself upwards until f returns false. A group that ignores its
// parents ends the walk only after the other groups on the same object have been visited; a
// disabled group is skipped and cannot end it.
template <typename F>
void WalkGroups(const Transform* t, F&& f) {
    for (; t; t = t->parent()) {
        bool stop = false;
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!f(g)) return;
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) return;
    }
}

inline float EffectiveAlpha(const Transform* t) {
    float a = 1.f;
    WalkGroups(t, [&](CanvasGroup* g) {
        // Alphas multiply: 0.5 under a parent of 0.5 gives 0.25. Each is clamped first, so 1.5
        // counts as 1; with no groups the result is 1.
        a *= Mathf::Clamp01(g->alpha);
        return true;
    });
    return a;
}

inline bool AllowsInteraction(const Transform* t) {
    bool ok = true;
    // The assignment is intended: it keeps the value and also returns it, so the first group that
    // says no ends the walk with ok false.
    WalkGroups(t, [&](CanvasGroup* g) { return ok = g->interactable; });
    return ok;
}

inline bool AllowsRaycasts(const Transform* t) {
    bool ok = true;
    WalkGroups(t, [&](CanvasGroup* g) { return ok = g->blocksRaycasts; });
    return ok;
}

// Starts at the parent, so an object's own mask does not clip it. No value means nothing clips,
// which differs from an empty rectangle, where nothing can be hit.
inline std::optional<Rect> ClipRect(const Transform* t) {
    std::optional<Rect> clip;
    for (const Transform* p = t->parent(); p; p = p->parent()) {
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
            // Masks that do not overlap give a rectangle of zero size, not a negative one: x
            // ranges 0 to 10 and 20 to 30 give 20 to 20.
            clip = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
        }
    }
    return clip;
}

inline bool GraphicHit(const Graphic* g, Vector2 p) {
    auto* rt = dynamic_cast<const RectTransform*>(g->transform());
    if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(rt, p)) return false;
    auto clip = ClipRect(g->transform());
    if (!clip) return true;
    // The edges count as inside, so a point could still match a clip of zero size; the width and
    // height tests rule that out.
    return p.x >= clip->xMin() && p.x <= clip->xMax() && p.y >= clip->yMin() && p.y <= clip->yMax() &&
           clip->width > 0.f && clip->height > 0.f;
}

// One canvas's hits, topmost first.
inline void RaycastCanvas(const GraphicRaycaster& raycaster, Vector2 p, std::vector<RaycastResult>& results) {
    auto* canvas = raycaster.GetComponent<Canvas>();
    if (!canvas) return;
    std::vector<Graphic*> graphics;
    canvas->CollectGraphics(graphics);
    // Depth is the place in the collected order, counted from 1: of three graphics the last gets 3
    // and is tested first. It drops in the loop header, so a skipped graphic still uses up its
    // number.
    int depth = static_cast<int>(graphics.size());
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it, --depth) {
        Graphic* g = *it;
        if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
        if (raycaster.ignoreReversedGraphics) {
            Vector3 s = g->transform()->lossyScale();
            if (s.x == 0.f || s.y == 0.f) continue;
        }
        if (!GraphicHit(g, p) || !AllowsRaycasts(g->transform())) continue;
        RaycastResult r;
        r.gameObject = g->gameObject();
        r.screenPosition = p;
        r.worldPosition = {p.x, p.y, g->transform()->position().z};
        r.sortingOrder = canvas->sortingOrder;
        r.depth = depth;
        r.isInterface = true;
        results.push_back(r);
    }
}

// Every canvas's hits, the top canvas first (the interface part of EventSystem::RaycastAll).
inline std::vector<RaycastResult> RaycastInterface(Vector2 p) {
    std::vector<RaycastResult> results;
    // Walked backwards because the canvas drawn last is on top. Hits are appended in that order
    // and not sorted afterwards.
    auto roots = Canvas::RootCanvasesInDrawOrder();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        auto* raycaster = (*it)->GetComponent<GraphicRaycaster>();
        // A canvas whose raycaster is absent or disabled adds no hits.
        if (raycaster && raycaster->enabled()) RaycastCanvas(*raycaster, p, results);
    }
    return results;
}

// The interface hits as "name@depth name@depth ...", for comparing two raycasts in one line.
inline std::string Describe(const std::vector<RaycastResult>& hits) {
    // Hits outside the interface are left out, and one without an object is shown as "?". Each
    // entry ends in a space, as in "Button@3 Panel@1 ", so an expected string needs the last space
    // too.
    std::string s;
    for (const auto& h : hits)
        if (h.isInterface)
            s += (h.gameObject ? h.gameObject->name : std::string("?")) + "@" + std::to_string(h.depth) + " ";
    return s;
}

} // namespace engine::test::reference
