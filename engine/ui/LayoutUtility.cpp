#include "engine/ui/LayoutUtility.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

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

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    float v = Override(Element(rect), axis, &LayoutElement::minWidth, &LayoutElement::minHeight);
    if (v >= 0.f) return v;
    const LayoutGroup* g = Group(rect);
    return g ? g->GetMin(axis) : 0.f;
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float minSize = GetMinSize(rect, axis);
    float v = Override(Element(rect), axis, &LayoutElement::preferredWidth, &LayoutElement::preferredHeight);
    if (v >= 0.f) return std::max(minSize, v);
    float best = 0.f;
    if (const LayoutGroup* g = Group(rect)) best = g->GetPreferred(axis);
    for (auto* graphic : rect->gameObject()->GetComponents<Graphic>())
        if (graphic->enabled()) best = std::max(best, axis == 0 ? graphic->preferredWidth() : graphic->preferredHeight());
    return std::max(minSize, best);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    float v = Override(Element(rect), axis, &LayoutElement::flexibleWidth, &LayoutElement::flexibleHeight);
    if (v >= 0.f) return v;
    const LayoutGroup* g = Group(rect);
    return g ? g->GetFlexible(axis) : 0.f;
}

} // namespace engine
