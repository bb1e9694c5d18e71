/*
 * Builds the widgets of the cheat pages. Labels and buttons come from the popup kit and are
 * adjusted to the cheat font size, while fields, toggles and dropdowns are assembled here from a
 * box image, an engine input component and child graphics wired into that component. Lists take
 * two steps: CheatScrollList returns the content rectangle, and CheatListRow then adds rows under
 * it. Pages and the warning panel are returned inactive, and listeners are left to the caller.
 */
#include "content/qa/CheatsKit.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include "framework/CheatsSystem/Menu/CheatsListLayout.h"
#include "framework/CheatsSystem/Menu/WarningLogic.h"

#include "content/art/Palette.h"
#include "content/popups/PopupKit.h"
#include "content/qa/CheatsLayout.h"

namespace content::qa {
namespace {

namespace P = popups;
using engine::GameObject;
using engine::Vector2;

// Repeats the popup kit's helper of the same name, which is private to its own source file.
// Position counts from centre to centre.
void Place(engine::RectTransform* rt, Vector2 position, Vector2 size) {
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
}

// Reuses the sliced button sprite, so a box can take different sizes without distorting its
// rounded corners.
engine::Image* AddBox(GameObject* go, art::ColorF fill) {
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = P::ButtonSprite(fill);
    image->type = engine::Image::Type::Sliced;
    return image;
}

// Text inset by 8 units at each side and 2 at top and bottom: a 200 by 40 field gets a 184 by 36
// label. Best fit is switched off so the letters keep their size as the text grows, and long text
// runs on in one line instead of wrapping.
engine::Text* FieldText(engine::Transform* parent, const std::string& name, const std::string& text, Vector2 size) {
    engine::Text* label = CheatLabel(parent, name, text, {}, size - Vector2{16.f, 4.f});
    label->resizeTextForBestFit = false;
    label->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    return label;
}

} // namespace

GameObject* CreatePage(GameObject* pages, const std::string& name) {
    GameObject* go = P::CreateStretched(name, pages->transform());
    go->SetActive(false);
    return go;
}

engine::Text* CheatLabel(engine::Transform* parent, const std::string& name, const std::string& text, Vector2 position,
                         Vector2 size, engine::TextAnchor alignment, int fontSize) {
    // A fontSize of zero or less selects the standard cheat size.
    return P::AddText(parent, name, text, fontSize > 0 ? fontSize : layout::kFontSize, position, size, alignment);
}

engine::Button* CheatButton(engine::Transform* parent, const std::string& name, const std::string& text,
                            Vector2 position, Vector2 size, bool primary) {
    engine::Text* label = nullptr;
    auto* button = P::AddButton(parent, name, text, position, size,
                                primary ? P::ButtonStyle::Primary : P::ButtonStyle::Secondary, &label);
    // AddButton sets the caption up at 28, and best fit works up to the maximum size, so both
    // values must be replaced. The minimum remains the 15 that AddText derived from 28.
    label->fontSize = layout::kFontSize;
    label->resizeTextMaxSize = layout::kFontSize;
    return button;
}

engine::InputField* CheatField(engine::Transform* parent, const std::string& name, const std::string& placeholder,
                               Vector2 position, Vector2 size, engine::InputField::ContentType type) {
    GameObject* go = engine::CreateUIObject(name, parent);
    Place(P::AsRect(go), position, size);
    auto* back = AddBox(go, art::ColorF::Hex(0xFBF8F1));
    auto* field = go->AddComponent<engine::InputField>();
    field->kind = engine::InputField::Kind::Classic;
    field->contentType = type;
    field->targetGraphic = back;
    engine::Text* text = FieldText(go->transform(), "Text", "", size);
    text->color = P::ToColor(art::Palette::Aquarium().text);
    // Same parent and same size as the typed text, so the hint occupies exactly the place where
    // the text will appear.
    engine::Text* hint = FieldText(go->transform(), "Placeholder", placeholder, size);
    hint->color = engine::Color{0.5f, 0.5f, 0.5f, 1.f};
    field->textComponent = text;
    field->placeholder = hint;
    return field;
}

engine::Toggle* CheatToggle(engine::Transform* parent, const std::string& name, Vector2 position, float side) {
    GameObject* go = engine::CreateUIObject(name, parent);
    Place(P::AsRect(go), position, {side, side});
    auto* box = AddBox(go, art::ColorF::Hex(0xFBF8F1));
    auto* toggle = go->AddComponent<engine::Toggle>();
    toggle->targetGraphic = box;
    GameObject* tick = engine::CreateUIObject("Checkmark", go->transform());
    // The tick is inset by 6 units on each side: a 40-unit box holds a 28-unit mark. side must
    // therefore be larger than 12.
    Place(P::AsRect(tick), {}, {side - 12.f, side - 12.f});
    auto* mark = AddBox(tick, art::Palette::Aquarium().accent);
    // Clicks on the tick must land on the box, which is the toggle's target graphic.
    mark->raycastTarget = false;
    toggle->graphic = engine::Handle<engine::Graphic>(mark);
    // Sets the starting state without raising the change event, once the tick has been assigned.
    toggle->SetIsOnWithoutNotify(false);
    return toggle;
}

engine::Dropdown* CheatDropdown(engine::Transform* parent, const std::string& name, Vector2 position, Vector2 size,
                                const std::vector<std::string>& options) {
    GameObject* go = engine::CreateUIObject(name, parent);
    Place(P::AsRect(go), position, size);
    auto* back = AddBox(go, art::ColorF::Hex(0xFBF8F1));
    auto* dropdown = go->AddComponent<engine::Dropdown>();
    dropdown->targetGraphic = back;
    engine::Text* caption = FieldText(go->transform(), "Label", "", size - Vector2{30.f, 0.f});
    // Moves the narrowed caption left to make room for the arrow. At width 200 the caption is 200
    // - 30 - 16 = 154 wide and spans -89 to 65, while the arrow spans 70 to 94.
    P::AsRect(caption->gameObject())->anchoredPosition = {-12.f, 0.f};
    caption->color = P::ToColor(art::Palette::Aquarium().text);
    dropdown->captionText = engine::Handle<engine::Graphic>(caption);
    CheatLabel(go->transform(), "Arrow", "v", {size.x / 2.f - 18.f, 0.f}, {24.f, size.y},
               engine::TextAnchor::MiddleCenter);
    // With no options given, the dropdown is returned without entries for the caller to fill.
    if (!options.empty()) dropdown->AddOptions(options);
    return dropdown;
}

// Returns the content rectangle, not the view: rows belong under the content, which moves behind
// the view's mask as the list scrolls.
engine::RectTransform* CheatScrollList(engine::Transform* parent, const std::string& name, Vector2 position,
                                       Vector2 size, float spacing) {
    GameObject* view = engine::CreateUIObject(name, parent);
    Place(P::AsRect(view), position, size);
    auto* back = view->AddComponent<engine::Image>();
    back->color = engine::Color{1.f, 1.f, 1.f, 0.35f};
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;

    GameObject* content = engine::CreateUIObject("Content", view->transform());
    auto* rect = P::AsRect(content);
    // The anchors span the view's top edge, so a sizeDelta.x of 0 means the full width of the
    // view. With the pivot on that edge, added height extends downwards and the first row stays at
    // the top.
    rect->anchorMin = {0.f, 1.f};
    rect->anchorMax = {1.f, 1.f};
    rect->pivot = {0.5f, 1.f};
    rect->anchoredPosition = {};
    rect->sizeDelta = {0.f, 0.f};
    content->AddComponent<fw::CheatsListLayout>()->spacing = spacing;
    scroll->content = rect;
    return rect;
}

GameObject* CheatListRow(engine::RectTransform* content, const std::string& name, float height) {
    GameObject* row = engine::CreateUIObject(name, content);
    auto* element = row->AddComponent<engine::LayoutElement>();
    // Minimum and preferred height are equal, which leaves a layout no room to squeeze the row
    // when the list gets long.
    element->preferredHeight = height;
    element->minHeight = height;
    return row;
}

// Message and buttons are children of the panel, not of the card. Both share the same centre, so
// the offsets work as if measured from the card. The buttons span -185 to -15 and 15 to 185,
// inside the card's half width of 220, and everything created after the card lies over it.
fw::WarningLogic* BuildWarningPanel(engine::Transform* parent) {
    GameObject* go = P::CreateStretched("WarningPanel", parent);
    P::AddDim(go->transform());
    P::AddCard(go->transform(), {440.f, 260.f});
    auto* panel = go->AddComponent<fw::WarningLogic>();
    panel->message =
        CheatLabel(go->transform(), "Message", "", {0.f, 40.f}, {390.f, 130.f}, engine::TextAnchor::MiddleCenter);
    panel->yes = CheatButton(go->transform(), "Yes", "Yes", {-100.f, -70.f}, {170.f, 50.f});
    // The false argument gives No the secondary look.
    panel->no = CheatButton(go->transform(), "No", "No", {100.f, -70.f}, {170.f, 50.f}, false);
    // Hidden only after its fields are wired, so the panel is complete when it is first activated.
    go->SetActive(false);
    return panel;
}

} // namespace content::qa
