#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MaskUtility.h"
#include "engine/ui/OwnerIndex.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace engine {

namespace {

// An object's placement on the screen, worked out from its parent's as the walk goes down, so
// that no object walks up its parents again. It only decides what is clearly missed (with a
// margin far above any rounding); every hit is confirmed by the graphic's own exact test.
struct Placement {
    // x' = a x + b y + tx, y' = c x + d y + ty: local to screen.
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Rect rect{};          // the local rectangle (rect transforms only)
    bool hasRect = false; // a rect transform
    bool known = false;   // false: unsure (an unusual transform above), nothing is skipped below
    bool clipped = false; // a mask above leaves the point out: nothing below can be hit

    // Whether the point lies clearly outside the rectangle on the screen.
    bool Misses(Vector2 p) const {
        if (!known || !hasRect) return false;
        double xs[2] = {rect.xMin(), rect.xMax()}, ys[2] = {rect.yMin(), rect.yMax()};
        double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
        for (double x : xs)
            for (double y : ys) {
                double sx = a * x + b * y + tx, sy = c * x + d * y + ty;
                // Not a number or infinite anywhere: left to the exact test.
                if (!std::isfinite(sx) || !std::isfinite(sy)) return false;
                x0 = std::min(x0, sx), x1 = std::max(x1, sx), y0 = std::min(y0, sy), y1 = std::max(y1, sy);
            }
        double margin = 1.0 + 1e-4 * (std::fabs(p.x) + std::fabs(p.y) + (x1 - x0) + (y1 - y0));
        return p.x < x0 - margin || p.x > x1 + margin || p.y < y0 - margin || p.y > y1 + margin;
    }
};

// The local translate-rotate-scale, as Transform composes it.
void Compose(Placement& m, const Placement& parent, Vector3 pos, float rotZ, Vector3 s) {
    double cs = 1, sn = 0;
    if (rotZ != 0.f) {
        const double r = rotZ * (3.14159265358979323846 / 180.0);
        cs = std::cos(r);
        sn = std::sin(r);
    }
    const double la = cs * s.x, lb = -sn * s.y, lc = sn * s.x, ld = cs * s.y;
    m.a = parent.a * la + parent.b * lc;
    m.b = parent.a * lb + parent.b * ld;
    m.c = parent.c * la + parent.d * lc;
    m.d = parent.c * lb + parent.d * ld;
    m.tx = parent.a * pos.x + parent.b * pos.y + parent.tx;
    m.ty = parent.c * pos.x + parent.d * pos.y + parent.ty;
}

// Where t sits, from its parent's placement (null: from t's own ancestors, by their API).
Placement Place(const Transform* t, const Placement* parent) {
    Placement above;
    above.known = true;
    if (!parent && t->parent()) above = Place(t->parent(), nullptr);
    const Placement& p = parent ? *parent : above;
    Placement m;
    const std::type_info& type = typeid(*t);
    const bool plain = type == typeid(Transform) || type == typeid(RectTransform);
    const auto* rt = type == typeid(RectTransform) ? static_cast<const RectTransform*>(t)
                     : type == typeid(Transform)   ? nullptr
                                                   : dynamic_cast<const RectTransform*>(t);
    if (rt && parent && parent->hasRect) {
        // A rect transform placed by its anchors in its parent's rectangle.
        const Rect& pr = parent->rect;
        Vector2 s{pr.width * (rt->anchorMax.x - rt->anchorMin.x) + rt->sizeDelta.x,
                  pr.height * (rt->anchorMax.y - rt->anchorMin.y) + rt->sizeDelta.y};
        m.rect = {-rt->pivot.x * s.x, -rt->pivot.y * s.y, s.x, s.y};
        Vector2 aMin{pr.x + pr.width * rt->anchorMin.x, pr.y + pr.height * rt->anchorMin.y};
        Vector2 aMax{pr.x + pr.width * rt->anchorMax.x, pr.y + pr.height * rt->anchorMax.y};
        Vector3 pos{aMin.x + (aMax.x - aMin.x) * rt->pivot.x + rt->anchoredPosition.x,
                    aMin.y + (aMax.y - aMin.y) * rt->pivot.y + rt->anchoredPosition.y, 0.f};
        Compose(m, p, pos, t->localEulerAngles().z, t->Transform::localScale());
    } else {
        // The root of the walk, or below a plain transform: few, so the transform's own answers.
        Compose(m, p, t->localPosition(), t->localEulerAngles().z, t->localScale());
        if (rt) m.rect = rt->rect();
    }
    m.hasRect = rt != nullptr;
    m.known = p.known && plain;
    m.clipped = parent && parent->clipped;
    return m;
}

// Whether t clips its children, as MaskUtility counts masks.
bool Clips(const GameObject* go) {
    auto first = [&](OwnerIndex& index) {
        auto on = index.On(go);
        return !on.empty() && on.front()->enabled();
    };
    return first(MaskUtility::masks()) || first(MaskUtility::rectMasks());
}

// Walks t's tree in draw order, counting the graphics drawn and keeping those the point may hit.
void Visit(const Transform* t, const Placement* parent, Vector2 point, int& drawn,
           std::vector<std::pair<Graphic*, int>>& candidates) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    Placement here;
    const bool skipped = parent && parent->known && parent->clipped;
    if (!skipped) here = Place(t, parent);
    go->ForEachOfKind<Graphic>([&](Graphic* g) {
        if (!g->enabled()) return;
        ++drawn;
        if (skipped || !g->raycastTarget || here.Misses(point)) return;
        candidates.emplace_back(g, drawn);
    });
    if (!skipped && Clips(go)) here.clipped = here.Misses(point);
    for (int i = 0; i < t->childCount(); ++i) Visit(t->GetChild(i), skipped ? parent : &here, point, drawn, candidates);
}

} // namespace

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    auto* canvas = gameObject()->FirstOfKind<Canvas>();
    if (!canvas) return;
    candidates_.clear();
    int drawn = 0;
    Visit(canvas->transform(), nullptr, screenPoint, drawn, candidates_);
    // Topmost first: the reverse of the draw order.
    for (auto it = candidates_.rbegin(); it != candidates_.rend(); ++it) {
        Graphic* g = it->first;
        if (!g->isActiveAndEnabled()) continue;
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
        r.depth = it->second;
        r.isInterface = true;
        results.push_back(r);
    }
    candidates_.clear();
}

} // namespace engine
