#include "engine/ui/LayoutUtility.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace engine {
namespace {

struct Cache {
    int depth = 0;
    std::map<std::tuple<const RectTransform*, int, int>, float> values;
};

Cache& TheCache() {
    static Cache c;
    return c;
}

// Looks the size up while a cache scope is open, else computes it.
template <typename F>
float Cached(const RectTransform* rect, int axis, int kind, F&& compute) {
    Cache& c = TheCache();
    if (c.depth == 0) return compute();
    auto key = std::make_tuple(rect, axis, kind);
    if (auto it = c.values.find(key); it != c.values.end()) return it->second;
    float v = compute();
    c.values[key] = v;
    return v;
}

const LayoutElement* Element(const RectTransform* rect) {
    auto* e = rect->gameObject()->GetComponent<LayoutElement>();
    return e && e->enabled() ? e : nullptr;
}

const LayoutGroup* Group(const RectTransform* rect) {
    for (auto* g : rect->gameObject()->GetComponents<LayoutGroup>())
        if (g->enabled()) return g;
    return nullptr;
}

float Override(const LayoutElement* e, int axis, float LayoutElement::*w, float LayoutElement::*h) {
    if (!e) return -1.f;
    return axis == 0 ? e->*w : e->*h;
}

} // namespace

bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
    if (!rect->gameObject()->activeInHierarchy()) return true;
    const LayoutElement* e = Element(rect);
    return e && e->ignoreLayout;
}

LayoutUtility::CacheScope::CacheScope() { ++TheCache().depth; }

LayoutUtility::CacheScope::~CacheScope() {
    if (--TheCache().depth == 0) TheCache().values.clear();
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return Cached(rect, axis, 0, [&] {
    float v = Override(Element(rect), axis, &LayoutElement::minWidth, &LayoutElement::minHeight);
    if (v >= 0.f) return v;
    const LayoutGroup* g = Group(rect);
    return g ? g->GetMin(axis) : 0.f;
    });
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    return Cached(rect, axis, 1, [&] {
    float minSize = GetMinSize(rect, axis);
    float v = Override(Element(rect), axis, &LayoutElement::preferredWidth, &LayoutElement::preferredHeight);
    if (v >= 0.f) return std::max(minSize, v);
    float best = 0.f;
    if (const LayoutGroup* g = Group(rect)) best = g->GetPreferred(axis);
    for (auto* graphic : rect->gameObject()->GetComponents<Graphic>())
        if (graphic->enabled()) best = std::max(best, axis == 0 ? graphic->preferredWidth() : graphic->preferredHeight());
    return std::max(minSize, best);
    });
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return Cached(rect, axis, 2, [&] {
    float v = Override(Element(rect), axis, &LayoutElement::flexibleWidth, &LayoutElement::flexibleHeight);
    if (v >= 0.f) return v;
    const LayoutGroup* g = Group(rect);
    return g ? g->GetFlexible(axis) : 0.f;
    });
}

} // namespace engine
