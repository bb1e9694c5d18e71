#pragma once
// The building blocks every popup template is made of, so they share one look: a dimmed
// full-screen backdrop, a cream rounded card, labels in the main font and rounded buttons.
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

#include "game/Text/Game.h"

#include "content/art/ColorF.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
class TextLabel;
class Transform;
} // namespace engine

namespace content::popups {

// Reference layout the popups are drawn for (portrait phone); landscape cards are wider.
inline constexpr float kCardWidth = 470.f;
inline constexpr float kWideCardWidth = 820.f;
inline constexpr const char* kFont = "MainFont";
// The font set of the current language (the main font when none is loaded): every popup label
// takes it, so Chinese, Japanese, Korean and Thai draw in a face that has their glyphs.
std::string PopupFont();
// A row of the interface text table in the current language.
std::string Localized(game::Game::rowIds row);

enum class ButtonStyle { Primary, Secondary, Key };

engine::Color ToColor(art::ColorF c);
engine::RectTransform* AsRect(engine::GameObject* go);

// A stretched interface object under parent (a root when parent is null).
engine::GameObject* CreateStretched(const std::string& name, engine::Transform* parent);
// The popup's root: stretched, with a dim backdrop that takes the touches behind the popup, and a
// canvas group when the popup is shown through the popup stack (it starts hidden then).
engine::GameObject* CreatePopupRoot(const std::string& name, engine::Transform* parent, bool withCanvasGroup);
// A dim full-screen image under parent.
engine::Image* AddDim(engine::Transform* parent);
// The rounded card, centred at `position` (anchored to the parent's centre).
engine::RectTransform* AddCard(engine::Transform* parent, engine::Vector2 size, engine::Vector2 position = {});

// A label centred at `position` in its parent's centre.
engine::Text* AddText(engine::Transform* parent, const std::string& name, const std::string& text, int fontSize,
                      engine::Vector2 position, engine::Vector2 size,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
engine::TextLabel* AddTextLabel(engine::Transform* parent, const std::string& name, const std::string& text,
                                float fontSize, engine::Vector2 position, engine::Vector2 size);
// A rounded button with a centred label (its only Text child; `label` receives it when asked).
engine::Button* AddButton(engine::Transform* parent, const std::string& name, const std::string& text,
                          engine::Vector2 position, engine::Vector2 size, ButtonStyle style = ButtonStyle::Primary,
                          engine::Text** label = nullptr);
// A painted image centred at `position`.
engine::Image* AddPicture(engine::Transform* parent, const std::string& name, std::shared_ptr<engine::Sprite> sprite,
                          engine::Vector2 position, engine::Vector2 size);

// Painted sprites (painted on first draw).
std::shared_ptr<engine::Sprite> CardSprite();
std::shared_ptr<engine::Sprite> ButtonSprite(art::ColorF fill);
std::shared_ptr<engine::Sprite> RoundSprite(const std::string& name, int size, art::ColorF fill, art::ColorF border);

} // namespace content::popups
