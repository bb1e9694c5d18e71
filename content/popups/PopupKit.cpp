/*
 * Builds the interface pieces popups are put together from. A typical builder creates an object
 * under the given parent, sets its rectangle, adds a drawing or input component and returns a raw
 * pointer, so the caller can go on adjusting the result. The larger pieces reuse the smaller ones:
 * a button is an image plus a label from AddText, and a popup root is a stretched object plus a
 * dim. Sprites are described by paint callbacks that hold their own copies of the colours. No
 * click listeners are added here; callers bind them to the returned buttons.
 */
#include "content/popups/PopupKit.h"

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLabel.h"

#include "game/Text/LanguageWizard.h"

#include "content/art/Icons.h"
#include "content/art/Palette.h"

#include <algorithm>

namespace content::popups {

namespace {

constexpr float kPixelsPerUnit = 100.f;
const engine::Color kDim{0.02f, 0.08f, 0.16f, 0.62f};

// Anchors and pivot all sit at the centre, so position is the offset between the object's centre
// and its parent's centre. Because the two anchors coincide, sizeDelta is the plain width and
// height rather than a difference from the parent's size.
void Place(engine::RectTransform* rt, engine::Vector2 position, engine::Vector2 size) {
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
}

} // namespace

// Falls back to kFont in two cases: there is no current font, or there is one but its font set
// name is empty.
std::string PopupFont() {
    const auto font = game::LanguageWizard::CurrentFont();
    return font && !font->fontSet.empty() ? font->fontSet : std::string(kFont);
}

std::string Localized(game::Game::rowIds row) { return game::LanguageWizard::GetGameText(row); }

engine::Color ToColor(art::ColorF c) { return engine::Color{c.r, c.g, c.b, c.a}; }

// The cast is unchecked, so go must carry a RectTransform as its transform, as the objects made by
// CreateUIObject do here.
engine::RectTransform* AsRect(engine::GameObject* go) { return static_cast<engine::RectTransform*>(go->transform()); }

std::shared_ptr<engine::Sprite> RoundSprite(const std::string& name, int size, art::ColorF fill, art::ColorF border) {
    // A corner radius of half the side rounds the square into a disc: size 96 gives radius 48. The
    // callback captures by value because it may run long after this function has returned.
    return engine::Sprite::Create(
        name, size, size, [=] { return art::PaintRoundedPanel(size, size, size / 2.f, fill, border); }, kPixelsPerUnit);
}

std::shared_ptr<engine::Sprite> CardSprite() {
    const auto& p = art::Palette::Aquarium();
    // The 34-pixel borders are wider than the 30-pixel corner radius, so the rounded corners stay
    // inside the slices that keep their shape. The middle 96 - 2 * 34 = 28 pixels stretch to the
    // card's size. If the radius grows, the borders must grow with it.
    return engine::Sprite::Create(
        "PopupCard", 96, 96,
        [fill = p.panel, border = p.panelBorder] { return art::PaintRoundedPanel(96, 96, 30.f, fill, border); },
        kPixelsPerUnit, {0.5f, 0.5f}, {34, 34, 34, 34});
}

std::shared_ptr<engine::Sprite> ButtonSprite(art::ColorF fill) {
    // Same slicing rule as the card: 24-pixel borders cover the 22-pixel corners and leave 16
    // pixels to stretch. The outline is derived from the fill, so a caller picks a single colour.
    return engine::Sprite::Create("PopupButton", 64, 64,
                                  [fill] { return art::PaintRoundedPanel(64, 64, 22.f, fill, fill.Darken(0.22f)); },
                                  kPixelsPerUnit, {0.5f, 0.5f}, {24, 24, 24, 24});
}

engine::GameObject* CreateStretched(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::CreateUIObject(name, parent);
    AsRect(go)->Stretch();
    return go;
}

engine::Image* AddDim(engine::Transform* parent) {
    engine::GameObject* go = CreateStretched("Dim", parent);
    auto* image = go->AddComponent<engine::Image>();
    // No sprite is set, so the image is a flat colour, and raycastTarget is left alone, unlike on
    // labels and pictures, because the backdrop has to catch touches.
    image->color = kDim;
    return image;
}

engine::GameObject* CreatePopupRoot(const std::string& name, engine::Transform* parent, bool withCanvasGroup) {
    engine::GameObject* go = CreateStretched(name, parent);
    if (withCanvasGroup) go->AddComponent<engine::CanvasGroup>();
    // The dim goes in before any content, so that cards added to the root afterwards lie over it.
    AddDim(go->transform());
    return go;
}

// Returns the card's own rectangle: parent the contents to it, and their positions count from the
// card's centre.
engine::RectTransform* AddCard(engine::Transform* parent, engine::Vector2 size, engine::Vector2 position) {
    engine::GameObject* go = engine::CreateUIObject("Card", parent);
    Place(AsRect(go), position, size);
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = CardSprite();
    image->type = engine::Image::Type::Sliced;
    return AsRect(go);
}

engine::Text* AddText(engine::Transform* parent, const std::string& name, const std::string& text, int fontSize,
                      engine::Vector2 position, engine::Vector2 size, engine::TextAnchor alignment) {
    engine::GameObject* go = engine::CreateUIObject(name, parent);
    Place(AsRect(go), position, size);
    auto* label = go->AddComponent<engine::Text>();
    label->text = text;
    // The font is read once, while the label is being built; nothing here updates it if the
    // language changes later.
    label->font = PopupFont();
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->color = ToColor(art::Palette::Aquarium().text);
    // Labels let touches through, so a caption does not cover the button image beneath it.
    label->raycastTarget = false;
    // A longer translation shrinks to fit its box (down to a readable floor) instead of losing
    // the lines that do not fit.
    label->resizeTextForBestFit = true;
    label->resizeTextMaxSize = fontSize;
    // Integer arithmetic for 55% of the size, never below 12: 28 gives 308 / 20 = 15, 36 gives 19,
    // and 20 would give 11 and is raised to 12.
    label->resizeTextMinSize = std::max(12, fontSize * 11 / 20);
    label->verticalOverflow = engine::Text::VerticalWrapMode::Overflow; // at the floor, spill rather than drop
    return label;
}

engine::TextLabel* AddTextLabel(engine::Transform* parent, const std::string& name, const std::string& text,
                                float fontSize, engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* go = engine::CreateUIObject(name, parent);
    Place(AsRect(go), position, size);
    auto* label = go->AddComponent<engine::TextLabel>();
    label->text = text;
    label->font = PopupFont();
    label->fontSize = fontSize;
    label->alignment = engine::TextAlignmentOptions::Center;
    label->color = ToColor(art::Palette::Aquarium().text);
    label->raycastTarget = false;
    label->enableAutoSizing = true;
    label->fontSizeMax = fontSize;
    // The same 55% floor as AddText, but kept as a float: 28 gives 15.4 instead of 15.
    label->fontSizeMin = std::max(12.f, fontSize * 0.55f);
    return label;
}

engine::Button* AddButton(engine::Transform* parent, const std::string& name, const std::string& text,
                          engine::Vector2 position, engine::Vector2 size, ButtonStyle style, engine::Text** label) {
    const auto& p = art::Palette::Aquarium();
    engine::GameObject* go = engine::CreateUIObject(name, parent);
    Place(AsRect(go), position, size);
    auto* image = go->AddComponent<engine::Image>();
    // Key buttons get the light cream fill, which is why their caption below keeps the dark text
    // colour while the other two styles switch to white.
    const art::ColorF fill = style == ButtonStyle::Primary     ? p.accent
                             : style == ButtonStyle::Secondary ? p.waterMid
                                                               : p.cream;
    image->sprite = ButtonSprite(fill);
    image->type = engine::Image::Type::Sliced;
    auto* button = go->AddComponent<engine::Button>();
    // The tint for the pressed state is applied to the target graphic, so it must be the button's
    // face and not the caption.
    button->targetGraphic = engine::Handle<engine::Graphic>(image);
    button->colors.pressedColor = engine::Color{0.78f, 0.78f, 0.78f, 1.f};
    const int fontSize = style == ButtonStyle::Key ? 40 : 28;
    engine::Text* caption = AddText(go->transform(), "Label", text, fontSize, {}, size);
    // Replaces the fixed size AddText has just set, so the caption follows the button when
    // something else resizes it, such as a layout grid.
    AsRect(caption->gameObject())->Stretch();
    caption->color = style == ButtonStyle::Key ? ToColor(p.text) : ToColor(p.white);
    // Written before the return, so the caller can use the label as soon as it has the button.
    if (label != nullptr) *label = caption;
    return button;
}

engine::Image* AddPicture(engine::Transform* parent, const std::string& name, std::shared_ptr<engine::Sprite> sprite,
                          engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* go = engine::CreateUIObject(name, parent);
    Place(AsRect(go), position, size);
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    // The sprite keeps its proportions inside size, so a box of another shape leaves empty margins
    // instead of distorting it.
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

} // namespace content::popups
