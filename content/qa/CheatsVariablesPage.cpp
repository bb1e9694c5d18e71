// The variables page: the return button and the name filter above, the list of collections or
// variable rows, and the save and cancel buttons below while edits are staged.
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include "framework/CheatsSystem/Menu/GodModeVarsCheatsUISection.h"
#include "framework/CheatsSystem/Menu/VariableUIElement.h"

#include "content/art/Palette.h"
#include "content/popups/PopupKit.h"
#include "content/qa/CheatsKit.h"
#include "content/qa/CheatsLayout.h"
#include "content/qa/CheatsPages.h"
#include "content/qa/CheatsRowKit.h"

namespace content::qa {
namespace {

namespace P = popups;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using Type = engine::InputField::ContentType;

using rows::kRowWidth;
using rows::kSmall;
constexpr float kTop = rows::kPageTop;
constexpr float kWidth = layout::kPageSize.x;
// The list takes what the two control strips leave: 56 off the top and 72 off the bottom, so its
// height is twice kTop less 128. With kTop at 300, say, it would run from 244 down to -228 and be
// 472 high.
constexpr float kListTop = kTop - 56.f;
constexpr float kListBottom = -kTop + 72.f;
constexpr float kCollectionHeight = 52.f;

// A collection: its name (first child) and the marker of staged edits (second child).
GameObject* BuildCollectionButton(Transform* parent) {
    GameObject* go = rows::Row(parent, "Collection", kCollectionHeight);
    const float w = kRowWidth;
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = go->GetComponent<engine::Image>();
    // The row's background has to take pointer hits for a press on the row to reach the button.
    // The Image is used here without a null check, so rows::Row must supply one.
    go->GetComponent<engine::Image>()->raycastTarget = true;
    rows::RowText(go->transform(), "Label", "", {-20.f, -kCollectionHeight / 2.f}, {w - 80.f, 36.f}, layout::kFontSize);
    GameObject* marker = engine::CreateUIObject("Staged", go->transform());
    rows::PinTop(marker, {w / 2.f - 70.f, -kCollectionHeight / 2.f}, {110.f, 30.f});
    engine::Text* edited =
        CheatLabel(marker->transform(), "Text", "edited", {}, {110.f, 30.f}, engine::TextAnchor::MiddleRight, kSmall);
    edited->color = P::ToColor(art::Palette::Aquarium().accent);
    // Copies of the template start with the marker hidden, as a collection has no staged edits
    // until the user makes some.
    marker->SetActive(false);
    return go;
}

// Makes a button for use inside a row. CheatButton gets an empty position because PinTop then
// places the button from the top of the row, which keeps it in place when the row grows on
// opening.
engine::Button* SmallButton(Transform* parent, const std::string& name, const std::string& text, Vector2 at,
                            float width) {
    engine::Button* button = CheatButton(parent, name, text, {}, {width, 36.f}, false);
    rows::PinTop(button->gameObject(), at, {width, 36.f});
    // The caption is expected as the button's first child. Its size and its best-fit ceiling are
    // set together, otherwise fitted text could still grow past kSmall.
    if (auto* label = button->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>())
        label->fontSize = label->resizeTextMaxSize = kSmall;
    return button;
}

// The counterpart of SmallButton for input: the field is made at no position and then pinned from
// the top of its parent. Without a type it accepts free text, which the general value editor
// needs.
engine::InputField* RowField(Transform* parent, const std::string& name, const std::string& hint, Vector2 at,
                             float width, Type type = Type::Standard) {
    engine::InputField* field = CheatField(parent, name, hint, {}, {width, 36.f}, type);
    rows::PinTop(field->gameObject(), at, {width, 36.f});
    return field;
}

// A variable row's editors, made the first time the row opens: a toggle for a boolean, the
// date and time pickers with seconds and milliseconds for a date, a field for anything else.
GameObject* BuildVariableDetails(Transform* parent) {
    using Row = fw::VariableUIElement;
    // The parent must be the row itself: its VariableUIElement is looked up here, and the editors
    // made below are handed over through its fields.
    auto* row = parent->gameObject()->GetComponent<Row>();
    const float w = kRowWidth;
    const float h = Row::kClosedHeight;
    GameObject* panel = engine::CreateUIObject("Panel", parent);
    row->Panel = panel;
    // The panel fills just the height that opening adds, so the head stays uncovered. With a
    // closed height of 60 and an open one of 160, for instance, it would be 100 high and centred
    // 110 below the row's top.
    const float ph = Row::kOpenHeight - h;
    rows::PinTop(panel, {0.f, -h - ph / 2.f}, {w, ph});
    Transform* p = panel->transform();
    // The boolean, date and text editors are all built and all stretched over this one panel.
    // Nothing here hides any of them, so the row has to show the one that fits its variable and
    // switch off the other two.
    GameObject* boolEditor = engine::CreateUIObject("Bool", p);
    row->Bool = boolEditor;
    P::AsRect(boolEditor)->Stretch();
    rows::RowText(boolEditor->transform(), "ValueLabel", "Value", {-w / 2.f + 60.f, -30.f}, {90.f, 30.f}, kSmall);
    row->BoolValue = CheatToggle(boolEditor->transform(), "BoolValue", {}, 34.f);
    rows::PinTop(row->BoolValue->gameObject(), {-w / 2.f + 130.f, -30.f}, {34.f, 34.f});
    rows::RowText(boolEditor->transform(), "DefaultLabel", "Default", {30.f, -30.f}, {90.f, 30.f}, kSmall);
    row->BoolDefValue = CheatToggle(boolEditor->transform(), "BoolDefValue", {}, 34.f);
    rows::PinTop(row->BoolDefValue->gameObject(), {100.f, -30.f}, {34.f, 34.f});

    GameObject* dateEditor = engine::CreateUIObject("Date", p);
    row->Date = dateEditor;
    P::AsRect(dateEditor)->Stretch();
    Transform* d = dateEditor->transform();
    // Measured from the row's left edge, the date button covers 8 to 144, the time button 152 to
    // 240, the seconds field 262 to 314 and the milliseconds field 352 to 416. A row narrower than
    // that would not hold the line.
    row->dateButton = SmallButton(d, "DateButton", "", {-w / 2.f + 76.f, -26.f}, 136.f);
    // The button starts with an empty caption, and its text is kept in the row so that the chosen
    // date can be written there. The time button below works the same way.
    row->dateText = row->dateButton->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>();
    row->timeButton = SmallButton(d, "TimeButton", "", {-w / 2.f + 196.f, -26.f}, 88.f);
    row->timeText = row->timeButton->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>();
    rows::RowText(d, "SecondsLabel", "s", {-w / 2.f + 252.f, -26.f}, {16.f, 30.f}, kSmall);
    row->seconds = RowField(d, "Seconds", "0", {-w / 2.f + 288.f, -26.f}, 52.f, Type::IntegerNumber);
    rows::RowText(d, "MillisecondsLabel", "ms", {-w / 2.f + 336.f, -26.f}, {30.f, 30.f}, kSmall);
    row->milliseconds = RowField(d, "Milliseconds", "0", {-w / 2.f + 384.f, -26.f}, 64.f, Type::IntegerNumber);
    rows::RowText(d, "DefaultLabel", "Default", {-w / 2.f + 56.f, -72.f}, {80.f, 26.f}, kSmall - 2);
    row->DateDefValue = rows::RowText(d, "DateDefValue", "", {-40.f, -72.f}, {210.f, 26.f}, kSmall - 2);
    row->copyDate = SmallButton(d, "CopyDate", "Copy", {w / 2.f - 122.f, -72.f}, 76.f);
    row->pasteDate = SmallButton(d, "PasteDate", "Paste", {w / 2.f - 42.f, -72.f}, 76.f);

    GameObject* textEditor = engine::CreateUIObject("NoBool", p);
    row->NoBool = textEditor;
    P::AsRect(textEditor)->Stretch();
    Transform* n = textEditor->transform();
    // The field's width follows the row's, while the copy and paste buttons are placed from the
    // right edge, so a wider row gives the extra space to the value.
    row->NoBoolValue = RowField(n, "NoBoolValue", "Value", {-66.f, -26.f}, w - 156.f);
    row->copyValue = SmallButton(n, "CopyValue", "Copy", {w / 2.f - 114.f, -26.f}, 70.f);
    row->pasteValue = SmallButton(n, "PasteValue", "Paste", {w / 2.f - 40.f, -26.f}, 70.f);
    rows::RowText(n, "DefaultLabel", "Default", {-w / 2.f + 56.f, -72.f}, {80.f, 26.f}, kSmall - 2);
    row->NoBoolDefValue = rows::RowText(n, "NoBoolDefValue", "", {0.f, -72.f}, {w - 250.f, 26.f}, kSmall - 2);
    row->copyDefault = SmallButton(n, "CopyDefault", "Copy", {w / 2.f - 40.f, -72.f}, 70.f);

    return panel;
}

// One variable's row head: the tick, its name with its value, and its description.
GameObject* BuildVariableRow(Transform* parent) {
    using Row = fw::VariableUIElement;
    GameObject* go = rows::Row(parent, "VariableRow", Row::kClosedHeight);
    auto* row = go->AddComponent<Row>();
    Transform* t = go->transform();
    const float w = kRowWidth;
    const float h = Row::kClosedHeight;
    // The head is made before the tick and the texts, so they come later among the siblings and
    // are drawn over it.
    row->head = rows::RowHead(t, {w, h});
    row->selected = CheatToggle(t, "Selected", {}, 32.f);
    // The tick covers 8 to 40 from the left edge, and the title and description start at 59, so
    // long names stay clear of it.
    rows::PinTop(row->selected->gameObject(), {-w / 2.f + 24.f, -h / 2.f}, {32.f, 32.f});
    row->title = rows::RowText(t, "Title", "", {24.f, -20.f}, {w - 70.f, 28.f}, kSmall + 2);
    row->description = rows::RowText(t, "Description", "", {24.f, -46.f}, {w - 70.f, 22.f}, kSmall - 2);
    // Only the recipe is stored, so a long list doesn't carry three editors per row. It has to be
    // instantiated under the row, since BuildVariableDetails finds the component through its
    // parent.
    row->details = engine::Template(engine::Templates::Builder(BuildVariableDetails));
    return go;
}

} // namespace

// Sets up the fixed controls and an empty list, and gives the section two templates to fill that
// list with: collections first, then the variables of the chosen one. No entry is created here.
GameObject* BuildVariablesPage(GameObject* pages) {
    GameObject* go = CreatePage(pages, "VariablesPage");
    Transform* t = go->transform();
    auto* page = go->AddComponent<fw::GodModeVarsCheatsUISection>();
    page->name = "Variables";

    page->returnFromCollection = CheatButton(t, "Return", "< Return", {-112.f, kTop - 26.f}, {262.f, 44.f}, false);
    if (auto* label = page->returnFromCollection->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>())
        label->fontSize = label->resizeTextMaxSize = kSmall + 2;
    page->filterText = CheatField(t, "Filter", "Filter by name", {108.f, kTop - 26.f}, {160.f, 44.f});
    page->filterClear = CheatButton(t, "ClearFilter", "x", {219.f, kTop - 26.f}, {44.f, 44.f}, false);

    // Position and height both come from the list's two edges, so moving an edge constant moves
    // and resizes the list together.
    page->variablesContent =
        CheatScrollList(t, "Variables", {0.f, (kListTop + kListBottom) / 2.f}, {kWidth, kListTop - kListBottom});
    page->collectionButton = engine::Template(engine::Templates::Builder(BuildCollectionButton));
    page->variableRow = engine::Template(engine::Templates::Builder(BuildVariableRow));

    // Save and cancel share one parent so that a single switch shows or hides both. The parent
    // gets no offset, so the buttons' positions are still written in page coordinates.
    GameObject* foot = engine::CreateUIObject("FootButtons", t);
    page->FootButtons = foot;
    page->save = CheatButton(foot->transform(), "Save", "Save", {-90.f, -kTop + 34.f}, {160.f, 46.f});
    page->cancel = CheatButton(foot->transform(), "Cancel", "Cancel", {90.f, -kTop + 34.f}, {160.f, 46.f}, false);
    foot->SetActive(false);
    return go;
}

} // namespace content::qa
