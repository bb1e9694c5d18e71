/*
 * Climbs the transform parents to find a rectangle and copies its height to a layout element.
 */
#include "framework/Layout/AutoHeight.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace fw {

engine::RectTransform* AutoHeight::RectAtOrAbove(engine::Transform* from, int levels) {
    engine::Transform* t = from;
    // Running out of parents leaves t null, so the search below is skipped and the result is null.
    for (int i = 0; i < levels && t != nullptr; ++i) t = t->parent();
    for (; t != nullptr; t = t->parent())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(t)) return rect;
    return nullptr;
}

void AutoHeight::Start() {
    engine::RectTransform* rect = RectAtOrAbove(transform(), 2);
    if (rect != nullptr && layoutElementComponent) layoutElementComponent->preferredHeight = rect->rect().height;
}

} // namespace fw
