#pragma once
// The cheat menu's snapshot page: lists the cheats manager's snapshots (filtered by kind, the
// important flag and name, in the index's order or reversed), makes, deletes, restores,
// uploads, renames and downloads them, restores the save as it was before the first restore,
// sets the period of automatic snapshots and the number kept, and puts the differences between
// two states of the save on the clipboard as JSON. Automatic snapshots pause while it is shown.
// Messages go through the menu's yes/no panel.
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include "framework/CheatsSystem/Menu/CheatsUISection.h"
#include "framework/CheatsSystem/Menu/SnapshotListFilter.h"
#include "framework/CheatsSystem/SnapComparison.h"
#include "framework/SaveManager/UserVariableBase.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class InputField;
class RectTransform;
class Text;
class Toggle;
} // namespace engine

namespace fw {

class SnapshotUIElement;
class WarningLogic;

class SnapshotCheatsUISection : public CheatsUISection {
public:
    static constexpr const char* kNotANumber = "not a number";

    engine::Handle<engine::Text> totalSnapshots;
    engine::Handle<engine::InputField> autoSnapshotTime, maxSnapshotsNumber, filter, idToDownload;
    engine::Handle<engine::Button> snapshotNow, reset, deleteButton, upload, load, copyToClipboard, download, sort,
        unfoldFilters, unfoldSettings;
    engine::Handle<engine::Toggle> timeToggle, eventToggle, demandToggle, onlineToggle, backupToggle, important;
    engine::Handle<engine::GameObject> autoSnapshots, maxSnapshotNumber, filtersSection, checks, ElementButtons,
        UploadButtons;
    std::vector<engine::Handle<engine::GameObject>> separatorsForSettings;
    engine::Handle<WarningLogic> Warning;
    engine::Handle<engine::RectTransform> snapshotsContent;
    engine::Template snapshotRow; // its root carries a SnapshotUIElement

    // The kinds shown (bit 1 << kind) and the order.
    int sortType = SnapshotListFilter::kAllKinds;
    bool sortOrder = false;

    static inline engine::Handle<SnapshotCheatsUISection> instance;
    static inline std::vector<engine::Handle<SnapshotUIElement>> selectedSnapshots;
    static inline engine::Event<bool> OnElementSellected;
    static inline std::vector<UserVariableBase> State1, State2;
    static inline std::vector<snapComparison> PartialSnapshot;

    void AddAllSnapshots();
    void UpdateCount();
    void OnMakeSnapshot();
    void OnAutoSnapshotTextChange(const std::string& text);
    void OnMaxSnapshotsTextChange(const std::string& text);
    void OnRestoreButtonClick();
    void OnRestoreOriginalButtonClick();
    void OnDeleteButtonClick();
    void OnDownloadButtonClick();
    void OnUploadButtonClick();
    void OnCopyToClipboardButtonClick();
    void OnSortButtonClick();
    void UnfoldFilters();
    void UnfoldSettings();
    void OnElementPress(bool nothingSelected);
    void MultipleSelection(bool multiple);
    // A row was ticked or unticked.
    void OnSnapshotSelected(SnapshotUIElement* row, bool ticked);

    // The filter the page's toggles and field make.
    SnapshotListFilter CurrentFilter() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind();
    void CloseMenu();
    void ShowMessage(const std::string& text, const std::string& ok = "OK");
    void ShowNotANumber();
    void DropUploadHandlers();
    void DropDownloadHandlers();
    void EmptySelection();
    void ShowSettings(bool shown);
    void OnKindToggle(TypeSH kind, bool on);
    // A period or maximum that is no whole number changes nothing; the field shows the stored one.
    void RefuseNumber(engine::InputField* field, int current);

    bool bound_ = false;
    int deleteListener_ = 0, uploadListener_ = 0, loadListener_ = 0;
    engine::Subscription countSub_, selectSub_;
    std::vector<engine::Subscription> uploadSubs_, downloadSubs_;
};

} // namespace fw
