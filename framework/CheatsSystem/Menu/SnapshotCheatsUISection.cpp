/*
 * Drives the snapshot page: lists snapshots through a filter, follows which rows are ticked, and
 * passes the buttons' work to CheatsManager. OnEnable subscribes, binds the controls and fills the
 * list; OnDisable undoes the parts that must not outlast a showing. Changes to the filter, the
 * order or the snapshots lead to AddAllSnapshots, which rebuilds the rows and drops the selection.
 * The static selectedSnapshots and SnapshotUIElement::LastPressed hold the selection: deleting and
 * copying read the first, while restoring and uploading need the single row in the second. Uploads
 * and downloads finish later, through subscriptions kept until a result arrives or a new transfer
 * starts.
 */
#include "framework/CheatsSystem/Menu/SnapshotCheatsUISection.h"

#include "engine/core/Culture.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include "framework/CheatsSystem/CheatsManager.h"
#include "framework/CheatsSystem/Menu/CheatsRows.h"
#include "framework/CheatsSystem/Menu/SnapshotUIElement.h"
#include "framework/CheatsSystem/Menu/WarningLogic.h"
#include "framework/CheatsSystem/SnapShotSettings.h"
#include "framework/Core/Quen.h"
#include "framework/PopupManager/PopupNavigationController.h"
#include "framework/SaveManager/SaveManager.h"

#include <algorithm>

namespace fw {
namespace {

using engine::PlayerPrefs;

// Reads the object's own active flag, reached through gameObject() when the handle is to a
// component. An empty handle counts as not shown.
template <class C>
bool Shown(const engine::Handle<C>& c) {
    if (!c) return false;
    if constexpr (std::is_same_v<C, engine::GameObject>)
        return c->activeSelf();
    else
        return c->gameObject()->activeSelf();
}

// An arrow button's arrow (its first child) points up when upright, down otherwise.
void SetArrow(const engine::Handle<engine::Button>& button, bool upright) {
    if (!button || button->transform()->childCount() == 0) return;
    engine::Transform* arrow = button->transform()->GetChild(0);
    engine::Vector3 scale = arrow->localScale();
    // Only y is flipped, so the arrow keeps its width and depth.
    scale.y = upright ? 1.f : -1.f;
    arrow->SetLocalScale(scale);
}

// No value when the text does not parse, which callers must tell apart from a typed 0.
std::optional<int> WholeNumber(const std::string& text) {
    int n = 0;
    if (!engine::Culture::TryParseInt(text, n)) return std::nullopt;
    return n;
}

} // namespace

void SnapshotCheatsUISection::Awake() {
    // Set before the base Awake, so code run from there already finds the page.
    instance = engine::Handle<SnapshotCheatsUISection>(this);
    CheatsUISection::Awake();
}

// Shown: chosen in the drop-down, or the menu opened again on this page.
void SnapshotCheatsUISection::OnEnable() {
    // The list is static and so survives the page being hidden; ticks from the last showing must
    // not carry over.
    selectedSnapshots.clear();
    // Held true while the page is shown; OnDisable sets it back, so the two must stay paired.
    CheatsManager::disableSnapShotsTimer = true;
    countSub_ = CheatsManager::OnSnapshotCreated.Subscribe([this] { UpdateCount(); });
    UpdateCount();
    selectSub_ = OnElementSellected.Subscribe([this](bool nothing) { OnElementPress(nothing); });
    if (autoSnapshotTime) autoSnapshotTime->SetTextWithoutNotify(std::to_string(SnapShotSettings::TimeToSnapshot()));
    if (maxSnapshotsNumber) maxSnapshotsNumber->SetTextWithoutNotify(std::to_string(SnapShotSettings::MaxSnapShots()));
    // The page opens with nothing selected, the same state OnElementPress(true) gives.
    SetShown(ElementButtons, false);
    SetShown(UploadButtons, true);
    // The original save can be restored only once it has been stored under this key.
    SetShown(reset, PlayerPrefs::HasKey(SnapShotSettings::kOriginalKey));
    Bind();
    SetArrow(sort, sortOrder);
    SetArrow(unfoldFilters, Shown(checks));
    SetArrow(unfoldSettings, Shown(autoSnapshots));
    // Applies the panel's present state to the rest of its group, so the maximum, the filters
    // section and the separators agree with it.
    ShowSettings(Shown(autoSnapshots));
    AddAllSnapshots();
}

void SnapshotCheatsUISection::OnDisable() {
    if (deleteButton) deleteButton->onClick.RemoveListener(deleteListener_);
    if (upload) upload->onClick.RemoveListener(uploadListener_);
    if (load) load->onClick.RemoveListener(loadListener_);
    // Zero means not bound, which is what lets Bind add these three listeners again at the next
    // showing.
    deleteListener_ = uploadListener_ = loadListener_ = 0;
    countSub_.Reset();
    selectSub_.Reset();
    CheatsManager::disableSnapShotsTimer = false;
}

void SnapshotCheatsUISection::Bind() {
    // The delete, upload and load listeners come and go with the page; the test for 0 keeps a
    // second call from adding them twice.
    if (deleteButton && deleteListener_ == 0)
        deleteListener_ = deleteButton->onClick.AddListener([this] { OnDeleteButtonClick(); });
    if (upload && uploadListener_ == 0)
        uploadListener_ = upload->onClick.AddListener([this] { OnUploadButtonClick(); });
    if (load && loadListener_ == 0) loadListener_ = load->onClick.AddListener([this] { OnRestoreButtonClick(); });
    // The rest once: bound again at every showing they would run once more each time.
    if (bound_) return;
    bound_ = true;
    if (snapshotNow) snapshotNow->onClick.AddListener([this] { OnMakeSnapshot(); });
    if (reset) reset->onClick.AddListener([this] { OnRestoreOriginalButtonClick(); });
    if (copyToClipboard) copyToClipboard->onClick.AddListener([this] { OnCopyToClipboardButtonClick(); });
    if (download) download->onClick.AddListener([this] { OnDownloadButtonClick(); });
    if (sort) sort->onClick.AddListener([this] { OnSortButtonClick(); });
    if (unfoldFilters) unfoldFilters->onClick.AddListener([this] { UnfoldFilters(); });
    if (unfoldSettings) unfoldSettings->onClick.AddListener([this] { UnfoldSettings(); });
    // Taken when editing ends, so the numbers passed through while typing are never stored.
    if (autoSnapshotTime)
        autoSnapshotTime->onEndEdit.AddListener([this](const std::string& t) { OnAutoSnapshotTextChange(t); });
    if (maxSnapshotsNumber)
        maxSnapshotsNumber->onEndEdit.AddListener([this](const std::string& t) { OnMaxSnapshotsTextChange(t); });
    // Each change of the name text rebuilds the list at once, unlike the number fields above.
    if (filter) filter->onValueChanged.AddListener([this](const std::string&) { AddAllSnapshots(); });
    if (important) important->onValueChanged.AddListener([this](bool) { AddAllSnapshots(); });
    const std::pair<engine::Handle<engine::Toggle>, TypeSH> kinds[] = {{timeToggle, TypeSH::time},
                                                                       {eventToggle, TypeSH::trigger},
                                                                       {demandToggle, TypeSH::demand},
                                                                       {onlineToggle, TypeSH::online},
                                                                       {backupToggle, TypeSH::backup}};
    for (const auto& [toggle, kind] : kinds) {
        if (!toggle) continue;
        // The toggle is set from the mask before its listener is added, and without notifying, so
        // binding does not rebuild the list for each kind.
        toggle->SetIsOnWithoutNotify((sortType & SnapshotListFilter::Bit(kind)) != 0);
        // A plain variable, since a structured binding cannot be captured by name before C++20.
        const TypeSH k = kind;
        toggle->onValueChanged.AddListener([this, k](bool on) { OnKindToggle(k, on); });
    }
}

// A missing toggle or field does not restrict the list: no important-only limit and an empty name.
SnapshotListFilter SnapshotCheatsUISection::CurrentFilter() const {
    SnapshotListFilter f;
    f.sortType = sortType;
    f.importantOnly = important && important->isOn();
    f.name = filter ? filter->text() : std::string();
    f.reverse = sortOrder;
    return f;
}

void SnapshotCheatsUISection::AddAllSnapshots() {
    if (!snapshotsContent) return;
    // The filtered list is a separate vector, so the rows can be cleared and rebuilt without
    // touching the manager's snapshots.
    const std::vector<SnapShot> shown = CurrentFilter().Apply(CheatsManager::GetAllSnapShots());
    ClearRows(snapshotsContent.Get());
    // The old rows go with their ticks.
    selectedSnapshots.clear();
    SnapshotUIElement::LastPressed = nullptr;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        engine::GameObject* go = engine::Instantiate(snapshotRow, snapshotsContent.Get());
        auto* row = go ? go->GetComponent<SnapshotUIElement>() : nullptr;
        // Rows are numbered by their place in the filtered list, starting at 0, not by their place
        // among all snapshots.
        if (row != nullptr) row->Initialize(shown[i], static_cast<int>(i));
    }
    LayoutRows(snapshotsContent.Get());
    // With the selection gone, the buttons that act on a selected row give way to the others.
    if (ElementButtons && Shown(ElementButtons)) OnElementPress(true);
}

void SnapshotCheatsUISection::UpdateCount() {
    // Counts what the manager holds, so the number can be larger than the number of rows listed.
    if (totalSnapshots) totalSnapshots->text = "Snapshots: " + std::to_string(CheatsManager::GetSnapshotsCount());
}

void SnapshotCheatsUISection::OnMakeSnapshot() {
    CheatsManager::MakeSnapshot(TypeSH::demand);
    UpdateCount();
    // The new snapshot passes through the current filter like the rest, so it gets no row if the
    // filter leaves it out.
    AddAllSnapshots();
}

// Text that parses goes to the settings; other text leaves them alone and puts the stored period
// back in the field.
void SnapshotCheatsUISection::OnAutoSnapshotTextChange(const std::string& text) {
    if (auto n = WholeNumber(text))
        SnapShotSettings::SetTimeToSnapshot(*n);
    else
        RefuseNumber(autoSnapshotTime.Get(), SnapShotSettings::TimeToSnapshot());
}

void SnapshotCheatsUISection::OnMaxSnapshotsTextChange(const std::string& text) {
    if (auto n = WholeNumber(text))
        SnapShotSettings::SetMaxSnapShots(*n);
    else
        RefuseNumber(maxSnapshotsNumber.Get(), SnapShotSettings::MaxSnapShots());
}

void SnapshotCheatsUISection::RefuseNumber(engine::InputField* field, int current) {
    ShowNotANumber();
    // Set without notifying, so putting the stored number back does not act as an edit.
    if (field) field->SetTextWithoutNotify(std::to_string(current));
}

void SnapshotCheatsUISection::OnRestoreButtonClick() {
    SnapshotUIElement* row = SnapshotUIElement::LastPressed.Get();
    // There is no single row to restore when several are ticked, because OnSnapshotSelected clears
    // LastPressed then.
    if (row == nullptr) return;
    if (CheatsManager::RestoreSnapshot(row->snapShot)) {
        CloseMenu();
        return;
    }
    ShowMessage("The snapshot could not be restored");
    // Only a failure refreshes the page; after a success the menu closes.
    UpdateCount();
    AddAllSnapshots();
}

void SnapshotCheatsUISection::OnRestoreOriginalButtonClick() {
    if (!PlayerPrefs::HasKey(SnapShotSettings::kOriginalKey)) return;
    // Restores from the text stored in the preferences, not from a listed snapshot, so it needs no
    // selection.
    if (CheatsManager::RestoreSnapshot(PlayerPrefs::GetString(SnapShotSettings::kOriginalKey))) {
        CloseMenu();
        return;
    }
    ShowMessage("The snapshot could not be restored");
}

void SnapshotCheatsUISection::OnDeleteButtonClick() {
    // The snapshots are copied out of the rows before anything is removed, so the removal does not
    // depend on rows that AddAllSnapshots will clear.
    std::vector<SnapShot> doomed;
    for (const auto& row : selectedSnapshots)
        if (row) doomed.push_back(row->snapShot);
    for (const SnapShot& s : doomed) CheatsManager::RemoveSnapshot(s);
    SnapshotUIElement::LastPressed = nullptr;
    AddAllSnapshots();
    EmptySelection();
    UpdateCount();
    OnElementPress(true);
}

void SnapshotCheatsUISection::OnDownloadButtonClick() {
    const std::string text = idToDownload ? idToDownload->text() : std::string();
    // The number serves the check against snapshots already held; the request itself sends the
    // text as typed.
    const auto number = WholeNumber(text);
    if (!number) {
        ShowNotANumber();
        return;
    }
    if (CheatsManager::SHDB) {
        if (const SnapShot* existing = CheatsManager::SHDB->ExistServerSnapshot(*number)) {
            ShowMessage("The snapshot " + text + " already exist with the name " + existing->name, "Ok");
            return;
        }
    }
    ShowMessage("Downloading...", "");
    // Handlers of an earlier download go first, or one result would be reported twice.
    DropDownloadHandlers();
    // Both handlers are in place before DownloadSnapshot is called, so a result raised during that
    // call is heard too.
    downloadSubs_.push_back(CheatsManager::OnDownloadSetSuccess.Subscribe([this] {
        ShowMessage("The snapshot was downloaded successfully");
        DropDownloadHandlers();
        OnElementPress(true);
        SnapshotUIElement::LastPressed = nullptr;
        AddAllSnapshots();
        UpdateCount();
    }));
    downloadSubs_.push_back(CheatsManager::OnDownloadSetFail.Subscribe([this] {
        ShowMessage("Failed to download snapshot");
        DropDownloadHandlers();
    }));
    CheatsManager::DownloadSnapshot(text);
}

void SnapshotCheatsUISection::OnUploadButtonClick() {
    SnapshotUIElement* row = SnapshotUIElement::LastPressed.Get();
    if (row == nullptr) return;
    // A copy, because the row can be cleared by a list rebuild.
    const SnapShot snapshot = row->snapShot;
    ShowMessage("Uploading...", "");
    DropUploadHandlers();
    const std::string file = snapshot.file;
    uploadSubs_.push_back(CheatsManager::OnUploadSetSuccess.Subscribe([this, file](int id) {
        if (CheatsManager::SHDB) {
            // The record is looked up by file, which is captured by value because the handler runs
            // after this method may have returned.
            if (SnapShot* stored = CheatsManager::SHDB->FindByFile(file)) {
                // Once this is no longer -1, OnSnapshotSelected hides the upload button for the
                // snapshot.
                stored->idServer = id;
                stored->important = true;
            }
        }
        // Saved after the record is changed, so the server id and the important mark are part of
        // what is stored.
        CheatsManager::SaveDB();
        ShowMessage("The snapshot was uploaded successfully\nSnapshot server ID: " + std::to_string(id));
        DropUploadHandlers();
        AddAllSnapshots();
        EmptySelection();
        OnElementPress(true);
    }));
    // The call may end as an upload or as an update, so four outcomes are subscribed, and
    // whichever comes first drops them all.
    uploadSubs_.push_back(CheatsManager::OnUpdateSetSuccess.Subscribe([this] {
        ShowMessage("The snapshot was updated successfully");
        AddAllSnapshots();
        DropUploadHandlers();
    }));
    uploadSubs_.push_back(CheatsManager::OnUpdateSetFail.Subscribe([this] {
        ShowMessage("Failed to update snapshot");
        DropUploadHandlers();
    }));
    uploadSubs_.push_back(CheatsManager::OnUploadSetFail.Subscribe([this] {
        ShowMessage("Failed to upload snapshot");
        DropUploadHandlers();
        EmptySelection();
        OnElementPress(true);
    }));
    CheatsManager::UploadSnapshot(&snapshot);
}

void SnapshotCheatsUISection::OnCopyToClipboardButtonClick() {
    std::vector<SnapShot> ticked;
    for (const auto& row : selectedSnapshots)
        if (row) ticked.push_back(row->snapShot);
    // A comparison needs one or two snapshots; other counts end here without a message.
    if (ticked.empty() || ticked.size() > 2) return;
    // Passes a missing text on as no value, so a snapshot without JSON and one that does not read
    // end in the same message.
    auto read = [](const std::optional<std::string>& text) {
        return text ? SaveManager::ReadSaveDocument(*text) : std::nullopt;
    };
    const auto first = read(SnapShotDB::GetJSON(ticked[0]));
    // One ticked snapshot is compared with a backup made now; two are compared with each other,
    // the one ticked first as State1.
    const auto second = ticked.size() == 1 ? read(SaveManager::MakeBackup()) : read(SnapShotDB::GetJSON(ticked[1]));
    if (!first || !second) {
        ShowMessage("The snapshot's save does not read");
        return;
    }
    // Assigned only when both sides have been read, so a failure keeps the previous comparison.
    State1 = *first;
    State2 = *second;
    PartialSnapshot = SnapComparisonBuilder::Compare(State1, State2);
    engine::platform::Platform::clipboard()->SetText(
        engine::ToJsonText(SnapComparisonBuilder::ToJson(PartialSnapshot)));
    if (Warning) Warning->CloseWarning();
    ShowMessage("Copied to clipboard");
}

void SnapshotCheatsUISection::OnSortButtonClick() {
    sortOrder = !sortOrder;
    SetArrow(sort, sortOrder);
    AddAllSnapshots();
}

void SnapshotCheatsUISection::UnfoldFilters() {
    if (!checks) return;
    checks->SetActive(!checks->activeSelf());
    SetArrow(unfoldFilters, checks->activeSelf());
}

void SnapshotCheatsUISection::UnfoldSettings() {
    if (!autoSnapshots) return;
    const bool shown = !autoSnapshots->activeSelf();
    ShowSettings(shown);
    SetArrow(unfoldSettings, shown);
    // Folding the settings folds the filters as well, so the next unfolding starts with them
    // closed and their arrow matching. Unfolding the settings does not open the filters.
    if (!shown && Shown(checks)) {
        checks->SetActive(false);
        SetArrow(unfoldFilters, false);
    }
}

void SnapshotCheatsUISection::ShowSettings(bool shown) {
    SetShown(autoSnapshots, shown);
    SetShown(maxSnapshotNumber, shown);
    SetShown(filtersSection, shown);
    for (const auto& separator : separatorsForSettings) SetShown(separator, shown);
}

void SnapshotCheatsUISection::OnKindToggle(TypeSH kind, bool on) {
    // A temporary filter changes the mask, so the rule for turning a kind on or off stays in
    // SnapshotListFilter.
    SnapshotListFilter f;
    f.sortType = sortType;
    f.ShowKind(kind, on);
    sortType = f.sortType;
    AddAllSnapshots();
}

// The two groups are set to opposite states, so one replaces the other.
void SnapshotCheatsUISection::OnElementPress(bool nothingSelected) {
    SetShown(ElementButtons, !nothingSelected);
    SetShown(UploadButtons, nothingSelected);
}

// Uploading and restoring work on a single row, so their buttons hide while several are ticked.
void SnapshotCheatsUISection::MultipleSelection(bool multiple) {
    SetShown(upload, !multiple);
    SetShown(load, !multiple);
}

void SnapshotCheatsUISection::OnSnapshotSelected(SnapshotUIElement* row, bool ticked) {
    const engine::Handle<SnapshotUIElement> handle(row);
    // Drops handles to rows that are gone along with this row's own entry, so ticking a row twice
    // does not list it twice. Ticking A, ticking B and unticking A gives A, then A and B, then B,
    // which becomes LastPressed.
    std::erase_if(selectedSnapshots, [&](const auto& h) { return !h || h.Get() == row; });
    if (ticked) selectedSnapshots.push_back(handle);
    const std::size_t count = selectedSnapshots.size();
    if (count == 1) {
        SetShown(copyToClipboard, true);
        SnapshotUIElement::LastPressed = selectedSnapshots.front();
        MultipleSelection(false);
        // Must follow MultipleSelection(false), which shows the upload button whatever the
        // snapshot's server id.
        SetShown(upload, selectedSnapshots.front()->snapShot.idServer == -1);
        OnElementPress(false);
    } else if (count > 1) {
        // Two ticked rows can be compared with each other; three or more cannot.
        SetShown(copyToClipboard, count == 2);
        SnapshotUIElement::LastPressed = nullptr;
        MultipleSelection(true);
        OnElementPress(false);
    } else {
        MultipleSelection(false);
        OnElementPress(true);
    }
}

// The game starts again on the restored save: the menu, showing the old one, closes.
void SnapshotCheatsUISection::CloseMenu() {
    if (auto* popups = Quen::PopUp()) popups->CloseAll();
}

void SnapshotCheatsUISection::ShowMessage(const std::string& text, const std::string& ok) {
    if (!Warning) return;
    Warning->SetTexts(text, ok, "");
    // An empty callback replaces whatever an earlier use of the panel had set, so closing a plain
    // message triggers nothing.
    Warning->SetCallBacks([] {});
    Warning->ShowWarning();
}

void SnapshotCheatsUISection::ShowNotANumber() { ShowMessage(kNotANumber); }

void SnapshotCheatsUISection::DropUploadHandlers() { uploadSubs_.clear(); }

void SnapshotCheatsUISection::DropDownloadHandlers() { downloadSubs_.clear(); }

void SnapshotCheatsUISection::EmptySelection() { selectedSnapshots.clear(); }

} // namespace fw
