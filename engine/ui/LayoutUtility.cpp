#include "engine/ui/LayoutUtility.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

struct Key {
    const RectTransform* rect;
    int axisAndKind;
    bool operator==(const Key&) const = default;
};
struct KeyHash {
    std::size_t operator()(const Key& k) const {
        return std::hash<const void*>()(k.rect) * 31u + static_cast<std::size_t>(k.axisAndKind);
    }
};

struct Cache {
    int depth = 0;
    std::unordered_map<Key, float, KeyHash> values; // cleared, not freed, between passes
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
    Key key{rect, axis * 4 + kind};
    if (auto it = c.values.find(key); it != c.values.end()) return it->second;
    float v = compute();
    c.values[key] = v;
    return v;
}

const LayoutElement* Element(const RectTransform* rect) {
    auto* e = rect->gameObject()->FirstOfKind<LayoutElement>();
    return e && e->enabled() ? e : nullptr;
}

const LayoutGroup* Group(const RectTransform* rect) {
    const LayoutGroup* found = nullptr;
    rect->gameObject()->ForEachOfKind<LayoutGroup>([&](const LayoutGroup* g) {
        if (!found && g->enabled()) found = g;
    });
    return found;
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
        rect->gameObject()->ForEachOfKind<Graphic>([&](const Graphic* graphic) {
            if (graphic->enabled())
                best = std::max(best, axis == 0 ? graphic->preferredWidth() : graphic->preferredHeight());
        });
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
