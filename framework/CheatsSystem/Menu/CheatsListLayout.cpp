/*
 * Lays out the list from LateUpdate when it was marked dirty or its child count differs from the
 * last layout's. Layout can also be called directly; it clears the mark and records the count, so
 * the next LateUpdate does not repeat the work.
 */
#include "framework/CheatsSystem/Menu/CheatsListLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace fw {

void CheatsListLayout::LateUpdate() {
    if (dirty_ || transform()->childCount() != lastChildCount_) Layout();
}

void CheatsListLayout::Layout() {
    dirty_ = false;
    engine::Transform* list = transform();
    auto* self = dynamic_cast<engine::RectTransform*>(list);
    if (self == nullptr) return;
    ++layouts_;
    lastChildCount_ = list->childCount();
    float y = padding;
    bool first = true;
    for (int i = 0; i < lastChildCount_; ++i) {
        engine::GameObject* child = list->GetChild(i)->gameObject();
        // Rows being destroyed this frame already leave their place.
        if (!child->activeSelf() || child->destroyRequested()) continue;
        auto* row = dynamic_cast<engine::RectTransform*>(child->transform());
        if (row == nullptr) continue;
        float height = row->sizeDelta.y;
        // A negative preferred height counts as not set, and the row keeps its own height.
        if (auto* element = child->GetComponent<engine::LayoutElement>(); element && element->preferredHeight >= 0.f)
            height = element->preferredHeight;
        // The gap goes before each placed row but the first. Rows of 30 and 50 with the default 6s
        // sit at -6 and -42, and the list becomes 42 + 50 + 6 = 98 high.
        if (!first) y += spacing;
        first = false;
        row->anchorMin = {0.f, 1.f};
        row->anchorMax = {1.f, 1.f};
        row->pivot = {0.5f, 1.f};
        row->sizeDelta = {-2.f * padding, height};
        row->anchoredPosition = {0.f, -y};
        y += height;
    }
    self->sizeDelta = {self->sizeDelta.x, y + padding};
}

} // namespace fw
