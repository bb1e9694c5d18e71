// The snapshot page: the count and the make / first-state buttons, the fold-out settings and
// filters, the list of snapshot rows, and the actions below it (download when nothing is
// ticked; restore, upload, compare and delete on the ticked rows).
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include "framework/CheatsSystem/Menu/SnapshotCheatsUISection.h"
#include "framework/CheatsSystem/Menu/SnapshotUIElement.h"
#include "framework/CheatsSystem/Menu/WarningLogic.h"

#include "content/art/CareIcons.h"
#include "content/art/Palette.h"
#include "content/popups/PopupKit.h"
#include "content/qa/CheatsKit.h"
#include "content/qa/CheatsLayout.h"
#include "content/qa/CheatsPages.h"
#include "content/qa/CheatsRowKit.h"
#include "content/scenes/SceneKit.h"

namespace content::qa {
namespace {

namespace P = popups;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using Type = engine::InputField::ContentType;

using rows::kRowWidth;
using rows::kSmall;
// The page's top is at 300, so the list runs from 196 down to -226. The space above holds two
// lines of controls and the space below the bottom bar.
constexpr float kTop = rows::kPageTop;
constexpr float kWidth = layout::kPageSize.x;
constexpr float kListTop = kTop - 104.f;
constexpr float kListBottom = -kTop + 74.f;

// A button with an arrow before its caption; the arrow (its first child) points up when
// upright, down when flipped.
engine::Button* ArrowButton(Transform* parent, const std::string& name, const std::string& text, Vector2 position,
                            Vector2 size) {
    engine::Button* button = CheatButton(parent, name, text, position, size, false);
    auto arrow = kit::Painted("CheatArrowUp", 48, 48, [] {
        engine::PixelBuffer down = art::PaintArrow(48, art::Palette::Aquarium().text);
        // The painted arrow points down, so its rows are copied in reverse order: row 0 of the new
        // picture comes from row 47 of the old one.
        engine::PixelBuffer up(down.width, down.height);
        for (int y = 0; y < down.height; ++y)
            for (int x = 0; x < down.width; ++x) up.At(x, y) = down.At(x, down.height - 1 - y);
        return up;
    });
    engine::Image* image =
        P::AddPicture(button->transform(), "Arrow", arrow, {-size.x / 2.f + 20.f, 0.f}, {22.f, 22.f});
    image->raycastTarget = false;
    // The arrow is appended after the caption, then moved to the front. This makes it child 0 and
    // pushes the caption to child 1, which the lookup below relies on; code that turns the arrow
    // also finds it by that place.
    image->transform()->SetSiblingIndex(0);
    if (auto* label = button->transform()->GetChild(1)->gameObject()->GetComponent<engine::Text>()) {
        // Shifts the caption right to make room for the arrow. On a button 160 wide the arrow is
        // centred at -60 and ends at -49.
        P::AsRect(label->gameObject())->anchoredPosition = {14.f, 0.f};
        label->fontSize = kSmall + 2;
    }
    return button;
}

// A snapshot row's details, made the first time the row opens: branch, author, system,
// version and description, the rename editors and their buttons.
GameObject* BuildSnapshotDetails(Transform* parent) {
    // The parent must be the snapshot row's own object, since the parts built here are stored in
    // the component found on it.
    auto* row = parent->gameObject()->GetComponent<fw::SnapshotUIElement>();
    const float w = kRowWidth;
    const float h = fw::SnapshotUIElement::kClosedHeight;
    const float ph = fw::SnapshotUIElement::kOpenHeight - h;
    GameObject* panel = engine::CreateUIObject("Panel", parent);
    // The panel fills exactly the space an opened row gains: its top is at the closed height and
    // its height is the open height less the closed one. Changing either constant moves the panel
    // with it.
    rows::PinTop(panel, {0.f, -h - ph / 2.f}, {w, ph});
    Transform* p = panel->transform();
    row->Panel = panel;
    rows::RowText(p, "BranchLabel", "Branch", {-w / 2.f + 54.f, -14.f}, {80.f, 22.f}, kSmall - 2);
    row->branch = rows::RowText(p, "Branch", "", {-w / 2.f + 114.f, -14.f}, {60.f, 22.f}, kSmall - 2);
    rows::RowText(p, "AuthorLabel", "Author", {-w / 2.f + 180.f, -14.f}, {70.f, 22.f}, kSmall - 2);
    row->auhor = rows::RowText(p, "Author", "", {w / 2.f - 125.f, -14.f}, {230.f, 22.f}, kSmall - 2);
    rows::RowText(p, "OsLabel", "OS", {-w / 2.f + 54.f, -38.f}, {80.f, 22.f}, kSmall - 2);
    row->os = rows::RowText(p, "Os", "", {-w / 2.f + 204.f, -38.f}, {240.f, 22.f}, kSmall - 2);
    row->version = rows::RowText(p, "Version", "", {w / 2.f - 70.f, -38.f}, {120.f, 22.f}, kSmall - 2);
    row->description = rows::RowText(p, "Description", "", {10.f, -68.f}, {w - 44.f, 34.f}, kSmall - 2);
    row->titleEditor = CheatField(p, "TitleEditor", "Name", {}, {w - 24.f, 34.f});
    // The kit places a field from its parent's centre, so it is created at zero and then pinned to
    // the top. The name editor lies over the description label at the same y of -68, so label and
    // editors are meant for different states of the row.
    rows::PinTop(row->titleEditor->gameObject(), {0.f, -68.f}, {w - 24.f, 34.f});
    row->descriptionEditor = CheatField(p, "DescriptionEditor", "Description", {}, {w - 24.f, 34.f});
    rows::PinTop(row->descriptionEditor->gameObject(), {0.f, -106.f}, {w - 24.f, 34.f});
    row->Edit = CheatButton(p, "Edit", "Rename", {}, {120.f, 38.f}, false);
    // The button line is measured from the panel's bottom: the centre is 24 above it, so buttons
    // 38 high end 5 above the edge. Edit and Save both have their right edge at 229 and overlap,
    // so Edit belongs to the reading state and Save with Cancel to the editing state.
    rows::PinTop(row->Edit->gameObject(), {w / 2.f - 70.f, -ph + 24.f}, {120.f, 38.f});
    row->Save = CheatButton(p, "Save", "Save", {}, {100.f, 38.f});
    rows::PinTop(row->Save->gameObject(), {w / 2.f - 60.f, -ph + 24.f}, {100.f, 38.f});
    row->Cancel = CheatButton(p, "Cancel", "Cancel", {}, {100.f, 38.f}, false);
    rows::PinTop(row->Cancel->gameObject(), {w / 2.f - 170.f, -ph + 24.f}, {100.f, 38.f});
    return panel;
}

// The head of one snapshot's row: tick, name, date, kind, server number and the important flag.
GameObject* BuildSnapshotRow(Transform* parent) {
    GameObject* go = rows::Row(parent, "SnapshotRow", fw::SnapshotUIElement::kClosedHeight);
    auto* row = go->AddComponent<fw::SnapshotUIElement>();
    Transform* t = go->transform();
    const float w = kRowWidth;
    const float h = fw::SnapshotUIElement::kClosedHeight;

    // The head is created before the toggles, so they lie above it and take their own presses; a
    // press elsewhere on the head reaches this button.
    row->head = rows::RowHead(t, {w, h});
    row->selected = CheatToggle(t, "Selected", {}, 32.f);
    // The tick is centred on the closed height but pinned to the top, so it stays in the head when
    // the row opens. The important flag below is placed the same way.
    rows::PinTop(row->selected->gameObject(), {-w / 2.f + 24.f, -h / 2.f}, {32.f, 32.f});
    row->title = rows::RowText(t, "Title", "", {-56.f, -17.f}, {w - 230.f, 26.f}, kSmall + 2);
    row->date = rows::RowText(t, "Date", "", {-56.f, -41.f}, {w - 230.f, 22.f}, kSmall - 2);
    row->type = rows::RowText(t, "Type", "", {w / 2.f - 100.f, -17.f}, {110.f, 24.f}, kSmall);
    row->InServer = P::AddPicture(
        t, "InServer",
        P::RoundSprite("CheatInServer", 32, art::Palette::Aquarium().accent, art::Palette::Aquarium().white), {},
        {16.f, 16.f});
    rows::PinTop(row->InServer->gameObject(), {w / 2.f - 146.f, -41.f}, {16.f, 16.f});
    // The mark is a plain indicator, so presses on it go through to the head.
    row->InServer->raycastTarget = false;
    row->idInServer = rows::RowText(t, "IdInServer", "", {w / 2.f - 90.f, -41.f}, {90.f, 22.f}, kSmall - 2);
    row->important = CheatToggle(t, "Important", {}, 30.f);
    rows::PinTop(row->important->gameObject(), {w / 2.f - 24.f, -h / 2.f}, {30.f, 30.f});
    // The details stay a builder until the row is first opened, which keeps a long list cheap to
    // fill.
    row->details = engine::Template(engine::Templates::Builder(BuildSnapshotDetails));
    return go;
}

// A ticked box with its caption beside it. The caption is a sibling, not a child, and starts 18
// right of the box's centre, 3 past the edge of a box 30 wide.
engine::Toggle* KindToggle(Transform* parent, const std::string& name, const std::string& text, Vector2 at) {
    engine::Toggle* toggle = CheatToggle(parent, name, at, 30.f);
    // All kinds start out shown; setting the tick without notifying keeps listeners from reacting
    // while the page is still being built.
    toggle->SetIsOnWithoutNotify(true);
    CheatLabel(parent, name + "Label", text, at + Vector2{78.f, 0.f}, {120.f, 30.f}, engine::TextAnchor::MiddleLeft,
               kSmall);
    return toggle;
}

} // namespace

// Creates the controls from top to bottom and stores them in the section component. Creation order
// also decides what lies on top: the list comes first, the settings panel over it, and the warning
// panel last over everything.
GameObject* BuildSnapshotPage(GameObject* pages) {
    GameObject* go = CreatePage(pages, "SnapshotPage");
    Transform* t = go->transform();
    auto* page = go->AddComponent<fw::SnapshotCheatsUISection>();
    page->name = "Snapshots";

    page->totalSnapshots = CheatLabel(t, "Total", "Snapshots: 0", {-150.f, kTop - 26.f}, {180.f, 40.f});
    page->snapshotNow = CheatButton(t, "SnapshotNow", "Snapshot", {40.f, kTop - 26.f}, {150.f, 44.f});
    page->reset = CheatButton(t, "FirstState", "First state", {170.f, kTop - 26.f}, {140.f, 44.f}, false);
    page->unfoldSettings = ArrowButton(t, "Settings", "Settings", {-160.f, kTop - 78.f}, {160.f, 40.f});
    page->sort = ArrowButton(t, "Sort", "Order", {10.f, kTop - 78.f}, {140.f, 40.f});

    // Centre and height are derived from the two list edges: (196 - 226) / 2 = -15 and 196 + 226 =
    // 422.
    page->snapshotsContent =
        CheatScrollList(t, "Snapshots", {0.f, (kListTop + kListBottom) / 2.f}, {kWidth, kListTop - kListBottom});
    page->snapshotRow = engine::Template(engine::Templates::Builder(BuildSnapshotRow));

    // The bottom bar: download by number, or the actions on the ticked rows.
    GameObject* uploadButtons = engine::CreateUIObject("UploadButtons", t);
    page->UploadButtons = uploadButtons;
    page->idToDownload = CheatField(uploadButtons->transform(), "IdToDownload", "Server number", {-70.f, -kTop + 34.f},
                                    {260.f, 46.f}, Type::Standard);
    page->download =
        CheatButton(uploadButtons->transform(), "Download", "Download", {150.f, -kTop + 34.f}, {160.f, 46.f});
    GameObject* elementButtons = engine::CreateUIObject("ElementButtons", t);
    page->ElementButtons = elementButtons;
    Transform* e = elementButtons->transform();
    // Four buttons 116 wide stand 122 apart, leaving gaps of 6 and spanning -241 to 241. The
    // captions differ from the member names: Restore is kept in `load` and Compare in
    // `copyToClipboard`.
    page->load = CheatButton(e, "Restore", "Restore", {-183.f, -kTop + 34.f}, {116.f, 46.f});
    page->upload = CheatButton(e, "Upload", "Upload", {-61.f, -kTop + 34.f}, {116.f, 46.f}, false);
    page->copyToClipboard = CheatButton(e, "Compare", "Compare", {61.f, -kTop + 34.f}, {116.f, 46.f}, false);
    page->deleteButton = CheatButton(e, "Delete", "Delete", {183.f, -kTop + 34.f}, {116.f, 46.f}, false);
    // Nothing is ticked when the page is built, so it starts with the download group.
    elementButtons->SetActive(false);

    // The fold-out over the top of the list: period, maximum, name filter, then the kinds.
    GameObject* settings = engine::CreateUIObject("SettingsPanel", t);
    // The panel is 192 high and centred 96 below the list's top, so their top edges meet and it
    // covers the list from 196 to 4. Positions inside it are measured from its own centre, within
    // -96 to 96.
    rows::PanelBackground(settings, {0.f, kListTop - 96.f}, {kWidth, 192.f});
    page->autoSnapshots = settings;
    Transform* s = settings->transform();
    CheatLabel(s, "PeriodLabel", "Period (s)", {-160.f, 66.f}, {130.f, 40.f});
    // The "0" here and the "100" below are placeholders, so both fields are still empty after
    // building.
    page->autoSnapshotTime = CheatField(s, "Period", "0", {-45.f, 66.f}, {90.f, 42.f}, Type::Standard);
    // The maximum has its own parent, so label and field can be hidden together without touching
    // the period.
    GameObject* max = engine::CreateUIObject("MaxSnapshots", s);
    page->maxSnapshotNumber = max;
    CheatLabel(max->transform(), "MaxLabel", "Max kept", {70.f, 66.f}, {110.f, 40.f});
    page->maxSnapshotsNumber = CheatField(max->transform(), "Max", "100", {175.f, 66.f}, {90.f, 42.f}, Type::Standard);
    GameObject* separator = engine::CreateUIObject("Separator", s);
    rows::Separator(separator, {0.f, 36.f}, {kWidth - 30.f, 2.f});
    page->separatorsForSettings.emplace_back(separator);
    GameObject* filters = engine::CreateUIObject("Filters", s);
    page->filtersSection = filters;
    Transform* f = filters->transform();
    page->filter = CheatField(f, "NameFilter", "Name contains", {-115.f, 6.f}, {220.f, 42.f});
    page->important = CheatToggle(f, "ImportantOnly", {20.f, 6.f}, 30.f);
    CheatLabel(f, "ImportantLabel", "Important", {90.f, 6.f}, {100.f, 30.f}, engine::TextAnchor::MiddleLeft, kSmall);
    page->unfoldFilters = ArrowButton(f, "Kinds", "Kinds", {188.f, 6.f}, {94.f, 38.f});
    // The kinds have a separate parent from the name filter, so they can fold away while that line
    // stays. Their two lines are at -40 and -78, and the lower boxes end at -93, just inside the
    // panel's edge at -96.
    GameObject* checks = engine::CreateUIObject("Kinds", s);
    page->checks = checks;
    Transform* c = checks->transform();
    page->timeToggle = KindToggle(c, "Automatic", "Automatic", {-220.f, -40.f});
    page->eventToggle = KindToggle(c, "Event", "Event", {-60.f, -40.f});
    page->demandToggle = KindToggle(c, "Local", "Local", {100.f, -40.f});
    page->onlineToggle = KindToggle(c, "Downloaded", "Downloaded", {-220.f, -78.f});
    page->backupToggle = KindToggle(c, "Imported", "Imported", {-60.f, -78.f});
    // The panel and the kinds inside it are hidden separately, so opening the settings still
    // leaves the kinds folded until they are activated too.
    checks->SetActive(false);
    settings->SetActive(false);

    // Built last under the page itself, so it covers the list, the bottom bar and the settings
    // panel when shown.
    page->Warning = BuildWarningPanel(t);
    return go;
}

} // namespace content::qa
