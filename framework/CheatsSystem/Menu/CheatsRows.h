#pragma once
// What the snapshot and variables pages do to the rows of their lists: empty a list before it
// is built again, change a row's height when it opens or closes, show or hide a part.
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <type_traits>

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

namespace fw {

// Shows or hides the object (or a component's object) when it is set.
template <class C>
void SetShown(const engine::Handle<C>& c, bool shown) {
    if (!c) return;
    if constexpr (std::is_same_v<C, engine::GameObject>)
        c->SetActive(shown);
    else
        c->gameObject()->SetActive(shown);
}

// Hides every row of the list at once and destroys it at the end of the frame.
void ClearRows(engine::Transform* content);
// The row's height (its LayoutElement's too, when it has one); the list places its rows again.
void ResizeRow(engine::RectTransform* row, float height);
// Places the list's rows now, so they can be read or clicked at once.
void LayoutRows(engine::Transform* content);

} // namespace fw
