// The methods page: the filter, the return button and the list of classes or methods, with the
// templates of a class button, a method row and a parameter editor.
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include "framework/CheatsSystem/Menu/CheatsListLayout.h"
#include "framework/CheatsSystem/Menu/GodModeMethodsCheatsUISection.h"
#include "framework/CheatsSystem/Menu/MethodUIElement.h"
#include "framework/CheatsSystem/Menu/ParameterUIElement.h"

#include "content/popups/PopupKit.h"
#include "content/qa/CheatsKit.h"
#include "content/qa/CheatsLayout.h"
#include "content/qa/CheatsPages.h"

namespace content::qa {
namespace {

namespace P = popups;
using engine::GameObject;
using engine::Vector2;

// These heights go into both a row's own rectangle and its LayoutElement. CheatsListLayout stacks
// rows by the LayoutElement height, so the two must agree or neighbouring rows would overlap or
// leave gaps.
constexpr float kClassHeight = 50.f;
constexpr float kHeadHeight = 68.f;
constexpr float kParameterHeight = 48.f;
constexpr float kApplyHeight = 54.f;
// The list's row width (the page's list less its padding).
constexpr float kRowWidth = layout::kPageSize.x - 12.f;

// Anchors to the parent's top edge across its full width: a zero width in sizeDelta means exactly
// as wide as the parent. The pivot is on the top edge, so raising the height later extends the
// object downwards and leaves its top where it is. `top` is a positive distance down, so 68
// becomes an anchored y of -68.
engine::RectTransform* TopStretch(GameObject* go, float top, float height) {
    auto* rect = P::AsRect(go);
    rect->anchorMin = {0.f, 1.f};
    rect->anchorMax = {1.f, 1.f};
    rect->pivot = {0.5f, 1.f};
    rect->anchoredPosition = {0.f, -top};
    rect->sizeDelta = {0.f, height};
    return rect;
}

// Across the parent less a margin each side, centred `y` above the parent's middle.
void InsetAcross(GameObject* go, float y, float height) {
    auto* rect = P::AsRect(go);
    rect->anchorMin = {0.f, 0.5f};
    rect->anchorMax = {1.f, 0.5f};
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = {0.f, y};
    // With stretched anchors sizeDelta.x is added to the parent's width, so -24 leaves 12 units
    // free on both sides: a 478 wide head gives a 454 wide label.
    rect->sizeDelta = {-24.f, height};
}

// The caption starts empty, as the class name is known only once the template is used for a class.
GameObject* BuildClassButton(engine::Transform* parent) {
    auto* button = CheatButton(parent, "Class", "", {}, {kRowWidth, kClassHeight}, false);
    button->gameObject()->AddComponent<engine::LayoutElement>()->preferredHeight = kClassHeight;
    return button->gameObject();
}

// One editor line with all three kinds of input built in, their pointers handed to
// ParameterUIElement. The line is 466 wide, so half is 233: the title spans -228 to -78 and the
// inputs start at -62 or later.
GameObject* BuildParameter(engine::Transform* parent) {
    GameObject* go = engine::CreateUIObject("Parameter", parent);
    P::AsRect(go)->sizeDelta = {kRowWidth - 12.f, kParameterHeight};
    go->AddComponent<engine::LayoutElement>()->preferredHeight = kParameterHeight;
    auto* editor = go->AddComponent<fw::ParameterUIElement>();
    engine::Transform* t = go->transform();
    const float half = (kRowWidth - 12.f) / 2.f;
    editor->title = CheatLabel(t, "Title", "", {-half + 80.f, 0.f}, {150.f, 40.f}, engine::TextAnchor::MiddleLeft,
                               layout::kSmallFontSize);
    // The text field and the drop-down below fill the same rectangle (centre 83, width 290, so -62
    // to 228), and the switch lies over its left end. They are alternatives for one value, so
    // showing two at once would stack them on each other.
    editor->noBoolParameter = CheatField(t, "Value", "", {half - 150.f, 0.f}, {290.f, 40.f});
    editor->boolParameter = CheatToggle(t, "Switch", {half - 270.f, 0.f}, 34.f);
    editor->enumParameter = CheatDropdown(t, "Choice", {half - 150.f, 0.f}, {290.f, 40.f});
    return go;
}

// Builds a closed row: a head of fixed height that is pressed to open it, and under it the Extra
// panel with the parameters and the Apply button. The background is on the row object itself, so
// it follows the row's rectangle when that grows.
GameObject* BuildMethodRow(engine::Transform* parent) {
    GameObject* go = engine::CreateUIObject("Method", parent);
    P::AsRect(go)->sizeDelta = {kRowWidth, kHeadHeight};
    go->AddComponent<engine::LayoutElement>()->preferredHeight = kHeadHeight;
    auto* back = go->AddComponent<engine::Image>();
    back->sprite = P::ButtonSprite(art::ColorF::Hex(0xEFE7D6));
    back->type = engine::Image::Type::Sliced;
    auto* row = go->AddComponent<fw::MethodUIElement>();
    // The row gets its closed height from here, so the constant stays the single source for the
    // head's rectangle and the component.
    row->headHeight = kHeadHeight;
    row->parameterTemplate = engine::Template(BuildParameter);

    GameObject* head = engine::CreateUIObject("Head", go->transform());
    TopStretch(head, 0.f, kHeadHeight);
    auto* headImage = head->AddComponent<engine::Image>();
    // Zero alpha keeps the image invisible, yet the button still has a graphic to receive presses
    // over the whole head.
    headImage->color = engine::Color{1.f, 1.f, 1.f, 0.f};
    row->head = head->AddComponent<engine::Button>();
    row->head->targetGraphic = headImage;
    const float half = kRowWidth / 2.f;
    row->title = CheatLabel(head->transform(), "Title", "", {}, {}, engine::TextAnchor::MiddleLeft);
    // Title and description are centred 14 above and 16 below the middle of the 68 high head. The
    // title covers -1 to 29 and the description -33 to 1, both inside the head's -34 to 34.
    InsetAcross(row->title->gameObject(), 14.f, 30.f);
    row->description =
        CheatLabel(head->transform(), "Description", "", {}, {}, engine::TextAnchor::UpperLeft, layout::kSmallFontSize);
    InsetAcross(row->description->gameObject(), -16.f, 34.f);

    GameObject* extra = engine::CreateUIObject("Extra", go->transform());
    // Starts directly under the head with no height of its own. The contents hang from its top
    // edge, so they open downwards and never cover the head.
    TopStretch(extra, kHeadHeight, 0.f);
    GameObject* container = engine::CreateUIObject("Parameters", extra->transform());
    row->MethodsContainer = TopStretch(container, 0.f, 0.f);
    auto* list = container->AddComponent<fw::CheatsListLayout>();
    list->spacing = 4.f;
    // The Apply button is wrapped in a line with its own LayoutElement, so the container's layout
    // stacks it like a parameter line. Inside it the button is centred at 149, which puts its
    // right edge at 224, 9 short of the line's edge at 233.
    GameObject* applyLine = engine::CreateUIObject("ApplyLine", container->transform());
    P::AsRect(applyLine)->sizeDelta = {kRowWidth - 12.f, kApplyHeight};
    applyLine->AddComponent<engine::LayoutElement>()->preferredHeight = kApplyHeight;
    row->Apply = CheatButton(applyLine->transform(), "Apply", "Apply", {half - 90.f, 0.f}, {150.f, 46.f});
    row->ExtraPanel = extra;
    // Rows start closed; the panel is hidden after its children are in place.
    extra->SetActive(false);
    return go;
}

} // namespace

GameObject* BuildMethodsPage(GameObject* pages) {
    GameObject* go = CreatePage(pages, "MethodsPage");
    engine::Transform* t = go->transform();
    const Vector2 size = layout::kPageSize;
    const float top = size.y / 2.f;
    auto* page = go->AddComponent<fw::GodModeMethodsCheatsUISection>();
    page->name = "Methods";
    page->filterText = CheatField(t, "Filter", "Filter methods", {-30.f, top - 24.f}, {size.x - 60.f, 44.f});
    page->filterClear = CheatButton(t, "ClearFilter", "x", {size.x / 2.f - 24.f, top - 24.f}, {44.f, 44.f}, false);
    page->returnFromClass =
        CheatButton(t, "Return", fw::GodModeMethodsCheatsUISection::kReturn, {0.f, top - 76.f}, {size.x, 44.f}, false);
    // Height kept for the two lines above the list. The page's top is at 300, so the return button
    // ends at 202 and the list runs from 196 down to the page's bottom at -300: 496 high, centred
    // at -52.
    const float listTop = 104.f;
    page->methodsContent =
        CheatScrollList(t, "Methods", {0.f, top - listTop - (size.y - listTop) / 2.f}, {size.x, size.y - listTop});
    // Classes and methods share one scrolling list, so the rows of one kind have to be cleared
    // before the other kind is shown.
    page->classContent = page->methodsContent;
    page->classButtonTemplate = engine::Template(BuildClassButton);
    page->methodRowTemplate = engine::Template(BuildMethodRow);
    return go;
}

} // namespace content::qa
