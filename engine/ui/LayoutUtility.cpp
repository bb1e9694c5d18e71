/*
 * Answers what minimum, preferred and flexible size an object wants along one axis, asking its
 * LayoutElement first, then its layout group and, for the preferred size, its graphics. Each query
 * goes through Cached, which computes afresh unless a CacheScope is open and otherwise keeps the
 * answer in the rectangle, stamped with the pass number. An outermost scope takes a new number, so
 * values from earlier passes go stale without being cleared.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

struct Cache {
    int depth = 0;
    std::uint32_t pass = 0; // the open scope's number; each rectangle keeps the one it was filled in
};

Cache& TheCache() {
    static Cache c;
    return c;
}

// Looks at the first LayoutElement alone: when that one is disabled the result is null. Group
// below differs, passing over disabled groups until it meets an enabled one.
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

// A negative result means "not set", both for a missing element and for a field left negative; 0
// is a real override.
float Override(const LayoutElement* e, int axis, float LayoutElement::*w, float LayoutElement::*h) {
    if (!e) return -1.f;
    return axis == 0 ? e->*w : e->*h;
}

} // namespace

// Looks the size up while a cache scope is open, else computes it. The values live in the
// rectangle itself, so a lookup is a compare and a bit test.
template <typename F>
float LayoutUtility::Cached(const RectTransform* rect, int axis, int kind, F&& compute) {
    Cache& c = TheCache();
    if (c.depth == 0) return compute();
    // Clearing the bits is enough to drop an earlier pass's sizes, since a slot is read only when
    // its bit is set.
    if (rect->layoutSizesPass_ != c.pass) {
        rect->layoutSizesPass_ = c.pass;
        rect->layoutSizesHave_ = 0;
    }
    // Kind is 0 minimum, 1 preferred, 2 flexible, so the height's flexible size is 1 * 3 + 2 =
    // slot 5, the last of the six.
    const int slot = axis * 3 + kind;
    const std::uint32_t bit = 1u << slot;
    if (rect->layoutSizesHave_ & bit) return rect->layoutSizes_[slot];
    // This can re-enter for the same rectangle, as the preferred size asks for the minimum, so the
    // bit is added afterwards to whatever the inner call set.
    float v = compute();
    rect->layoutSizes_[slot] = v;
    rect->layoutSizesHave_ |= bit;
    return v;
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
    if (!rect->gameObject()->activeInHierarchy()) return true;
    const LayoutElement* e = Element(rect);
    return e && e->ignoreLayout;
}

LayoutUtility::CacheScope::CacheScope() {
    Cache& c = TheCache();
    // Only the outermost scope takes a new number; nested ones share it and its remembered sizes.
    // On wrap-around 0 is skipped, as it also means "no scope open".
    if (c.depth++ == 0 && ++c.pass == 0) ++c.pass; // 0 is what a fresh rectangle holds
}

LayoutUtility::CacheScope::~CacheScope() { --TheCache().depth; }

std::uint32_t LayoutUtility::OpenCachePass() {
    const Cache& c = TheCache();
    return c.depth > 0 ? c.pass : 0;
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
        // The minimum wins over a smaller preference: minimum 50 with preferred 30 gives 50.
        if (v >= 0.f) return std::max(minSize, v);
        float best = 0.f;
        if (const LayoutGroup* g = Group(rect)) best = g->GetPreferred(axis);
        // Group and graphics compete and the largest wins: a group wanting 80 beside a graphic
        // wanting 120 gives 120.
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
