#pragma once
// The widgets the cheat menu's pages are made of, so every page shares one look: labels,
// buttons, text fields, switches, drop-downs, scrolling lists and the yes/no panel. Positions are
// of the widget's centre from its parent's centre, in canvas units.
#include "engine/core/Vector2.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextAnchor.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Dropdown;
class GameObject;
class RectTransform;
class Text;
class Toggle;
class Transform;
} // namespace engine

namespace fw {
class WarningLogic;
}

namespace content::qa {

// A page's object: stretched over the page area, inactive until the drop-down opens it.
engine::GameObject* CreatePage(engine::GameObject* pages, const std::string& name);

engine::Text* CheatLabel(engine::Transform* parent, const std::string& name, const std::string& text,
                         engine::Vector2 position, engine::Vector2 size,
                         engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft, int fontSize = 0);
// Its first child carries its label.
engine::Button* CheatButton(engine::Transform* parent, const std::string& name, const std::string& text,
                            engine::Vector2 position, engine::Vector2 size, bool primary = true);
// A classic single-line field with a placeholder.
engine::InputField* CheatField(engine::Transform* parent, const std::string& name, const std::string& placeholder,
                               engine::Vector2 position, engine::Vector2 size,
                               engine::InputField::ContentType type = engine::InputField::ContentType::Standard);
// A square check box; its graphic is the tick.
engine::Toggle* CheatToggle(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                            float side = 36.f);
// A drop-down with a classic caption.
engine::Dropdown* CheatDropdown(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                engine::Vector2 size, const std::vector<std::string>& options = {});

// A vertical scrolling list clipped to its rectangle. Rows go under the returned content; its
// fw::CheatsListLayout stacks them (at their LayoutElement heights) when rows are added or
// removed; call its MarkDirty when a row changes height or shows or hides.
engine::RectTransform* CheatScrollList(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                       engine::Vector2 size, float spacing = 6.f);
// A row of the given height for a scrolling list's content.
engine::GameObject* CheatListRow(engine::RectTransform* content, const std::string& name, float height);

// The yes/no panel over the whole of parent (hidden until shown).
fw::WarningLogic* BuildWarningPanel(engine::Transform* parent);

} // namespace content::qa
