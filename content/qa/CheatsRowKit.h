#pragma once
// Pieces of the snapshot and variables pages' rows: rows grow downwards when opened, so their
// parts are pinned to the row's top edge (positions from the top centre, y negative).
#include "engine/core/Vector2.h"

#include "content/qa/CheatsLayout.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace content::qa::rows {

// The page's top edge from its centre, and a row's width inside a list over the whole page.
inline constexpr float kPageTop = layout::kPageSize.y / 2.f;
inline constexpr float kRowWidth = layout::kPageSize.x - 12.f;
inline constexpr int kSmall = layout::kSmallFontSize;

// A list row of the given height whose background is a soft card.
engine::GameObject* Row(engine::Transform* content, const std::string& name, float height);
// Anchors an object to its parent's top centre.
void PinTop(engine::GameObject* go, engine::Vector2 position, engine::Vector2 size);
// A transparent button over the row's head: pressing it opens or closes the row.
engine::Button* RowHead(engine::Transform* row, engine::Vector2 size);
// A left-aligned label pinned to the top, that shows what it is given as it is (no rich text).
engine::Text* RowText(engine::Transform* parent, const std::string& name, const std::string& text,
                      engine::Vector2 position, engine::Vector2 size, int fontSize);
// An opaque card behind a fold-out panel placed at position.
void PanelBackground(engine::GameObject* go, engine::Vector2 position, engine::Vector2 size);
// A thin line.
void Separator(engine::GameObject* go, engine::Vector2 position, engine::Vector2 size);

} // namespace content::qa::rows
