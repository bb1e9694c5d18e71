/*
 * Helpers for lists whose content carries a CheatsListLayout. ClearRows leaves the list's size
 * alone, ResizeRow asks for a layout at the next LateUpdate, and LayoutRows does it immediately. A
 * null argument is ignored.
 */
#include "framework/CheatsSystem/Menu/CheatsRows.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

#include "framework/CheatsSystem/Menu/CheatsListLayout.h"

#include <vector>

namespace fw {

void ClearRows(engine::Transform* content) {
    if (content == nullptr) return;
    std::vector<engine::GameObject*> rows;
    for (int i = 0; i < content->childCount(); ++i) rows.push_back(content->GetChild(i)->gameObject());
    for (engine::GameObject* row : rows) {
        // Destruction waits for the end of the frame, so hiding is what takes the row off the
        // screen now.
        row->SetActive(false);
        engine::Destroy(row);
    }
}

void ResizeRow(engine::RectTransform* row, float height) {
    if (row == nullptr) return;
    // CheatsListLayout prefers the element's height to the row's own, so changing only sizeDelta
    // would be undone at the next layout.
    if (auto* element = row->gameObject()->GetComponent<engine::LayoutElement>()) {
        element->preferredHeight = height;
        element->minHeight = height;
    }
    row->sizeDelta = {row->sizeDelta.x, height};
    if (engine::Transform* parent = row->parent()) {
        if (auto* list = parent->gameObject()->GetComponent<CheatsListLayout>()) list->MarkDirty();
    }
}

void LayoutRows(engine::Transform* content) {
    if (content == nullptr) return;
    if (auto* list = content->gameObject()->GetComponent<CheatsListLayout>()) list->Layout();
}

} // namespace fw
