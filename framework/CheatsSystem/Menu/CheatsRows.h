#pragma once
// What the snapshot and variables pages do to the rows of their lists: empty a list before it
// is built again, and change a row's height when it opens or closes.
namespace engine {
class RectTransform;
class Transform;
} // namespace engine

namespace fw {

// Hides every row of the list at once and destroys it at the end of the frame.
void ClearRows(engine::Transform* content);
// The row's height (its LayoutElement's too, when it has one); the list places its rows again.
void ResizeRow(engine::RectTransform* row, float height);
// Places the list's rows now, so they can be read or clicked at once.
void LayoutRows(engine::Transform* content);

} // namespace fw
