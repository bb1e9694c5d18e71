/*
 * Places the active child rows of its own transform one below another and fits that transform's
 * height to them. Clear only hides and destroys rows; the height stays as it was until Relayout is
 * called again.
 */
#include "framework/CheatsSystem/Menu/CheatRowStack.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace fw {

void CheatRowStack::Relayout() {
    auto* content = static_cast<engine::RectTransform*>(transform());
    float y = padding;
    for (int i = 0; i < content->childCount(); ++i) {
        engine::Transform* child = content->GetChild(i);
        // Rows hidden by Clear remain children until the frame ends, so they are skipped here and
        // new rows start at the top.
        if (!child->gameObject()->activeSelf() || child->gameObject()->destroyRequested()) continue;
        auto* row = static_cast<engine::RectTransform*>(child);
        row->anchorMin = {0.f, 1.f};
        row->anchorMax = {1.f, 1.f};
        row->pivot = {0.5f, 1.f};
        row->anchoredPosition = {0.f, -y};
        row->sizeDelta = {-2.f * padding, row->sizeDelta.y};
        y += row->sizeDelta.y + spacing;
    }
    content->anchorMin = {0.f, 1.f};
    content->anchorMax = {1.f, 1.f};
    content->pivot = {0.5f, 1.f};
    // Two rows of 40 with the default 6s leave y at 98; the spacing after the last row comes off
    // and the bottom padding goes on, giving 98.
    content->sizeDelta = {0.f, y - spacing + padding};
    ++layouts_;
}

void CheatRowStack::Clear() {
    engine::Transform* content = transform();
    // The rows are gathered first, so hiding and destroying them cannot disturb the walk over the
    // children.
    std::vector<engine::GameObject*> rows;
    for (int i = 0; i < content->childCount(); ++i) rows.push_back(content->GetChild(i)->gameObject());
    for (engine::GameObject* row : rows) {
        row->SetActive(false);
        engine::Destroy(row);
    }
}

} // namespace fw
