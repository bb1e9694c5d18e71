/*
 * Small builders that the foldable rows are put together from. A row gets a soft background that
 * ignores presses, an invisible head button that takes them, and labels that let them through to
 * the head. Head and labels go through the same top anchoring, so they keep their place when the
 * row's height changes. Panel backgrounds and separators are anchored to the parent's centre
 * instead, so their positions are not interchangeable with those of pinned parts.
 */
#include "content/qa/CheatsRowKit.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "content/art/Palette.h"
#include "content/popups/PopupKit.h"
#include "content/qa/CheatsKit.h"

namespace content::qa::rows {
namespace {

namespace P = popups;

// The colour is painted into the sprite, not set as a tint, and slicing keeps the corners
// undistorted at any size.
engine::Image* Fill(engine::GameObject* go, art::ColorF color) {
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = P::ButtonSprite(color);
    image->type = engine::Image::Type::Sliced;
    return image;
}

} // namespace

// The content must really be a RectTransform, as the cast is unchecked. The height is written
// again while the width set by CheatListRow is kept.
engine::GameObject* Row(engine::Transform* content, const std::string& name, float height) {
    engine::GameObject* go = CheatListRow(static_cast<engine::RectTransform*>(content), name, height);
    P::AsRect(go)->sizeDelta = {P::AsRect(go)->sizeDelta.x, height};
    Fill(go, art::ColorF::Hex(0xFFFDF8))->raycastTarget = false;
    return go;
}

// Position is that of the object's centre, because the pivot stays in the middle. An object 40
// high therefore needs y -20 to touch the parent's top edge.
void PinTop(engine::GameObject* go, engine::Vector2 position, engine::Vector2 size) {
    auto* rt = P::AsRect(go);
    rt->anchorMin = rt->anchorMax = {0.5f, 1.f};
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
}

engine::Button* RowHead(engine::Transform* row, engine::Vector2 size) {
    engine::GameObject* go = engine::CreateUIObject("Head", row);
    PinTop(go, {0.f, -size.y / 2.f}, size);
    auto* image = go->AddComponent<engine::Image>();
    image->color = engine::Color{1.f, 1.f, 1.f, 0.f}; // catches the press, draws nothing
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = image;
    return button;
}

engine::Text* RowText(engine::Transform* parent, const std::string& name, const std::string& text,
                      engine::Vector2 position, engine::Vector2 size, int fontSize) {
    engine::Text* label = CheatLabel(parent, name, text, {}, size, engine::TextAnchor::MiddleLeft, fontSize);
    PinTop(label->gameObject(), position, size);
    // Names and descriptions are free text, so markup in them must not be interpreted.
    label->supportRichText = false;
    // Labels may be siblings lying over the head button; if they took raycasts, a press on the
    // text would not reach the head.
    label->raycastTarget = false;
    label->horizontalOverflow = engine::Text::HorizontalWrapMode::Wrap;
    return label;
}

void PanelBackground(engine::GameObject* go, engine::Vector2 position, engine::Vector2 size) {
    auto* rt = P::AsRect(go);
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    // Unlike in Row, raycasts are not switched off on this image.
    Fill(go, art::ColorF::Hex(0xF1EADB));
}

void Separator(engine::GameObject* go, engine::Vector2 position, engine::Vector2 size) {
    auto* rt = P::AsRect(go);
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    auto* image = go->AddComponent<engine::Image>();
    image->color = P::ToColor(art::Palette::Aquarium().panelBorder);
    image->raycastTarget = false;
}

} // namespace content::qa::rows
