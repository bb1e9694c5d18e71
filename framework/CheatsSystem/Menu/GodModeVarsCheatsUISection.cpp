/*
 * Shows the save store's variables and lets staged edits be saved or dropped. Awake copies the
 * collection names, and OnEnable starts each showing at the collection list with an empty filter.
 * OnCollection is -1 for that list, otherwise an index into Collections, and it decides what the
 * filter, save and cancel buttons act on. The edits live in StagedVariableEdits, not in the page,
 * so they outlast the rows, which are rebuilt for each view.
 */
#include "framework/CheatsSystem/Menu/GodModeVarsCheatsUISection.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "framework/CheatsSystem/Menu/CheatsRows.h"
#include "framework/CheatsSystem/Menu/StagedVariableEdits.h"
#include "framework/CheatsSystem/Menu/VariableUIElement.h"
#include "framework/SaveManager/SaveManager.h"

namespace fw {
namespace {

engine::Text* FirstChildLabel(engine::Transform* t) {
    if (t == nullptr || t->childCount() == 0) return nullptr;
    return t->GetChild(0)->gameObject()->GetComponent<engine::Text>();
}

} // namespace

void GodModeVarsCheatsUISection::Awake() {
    CheatsUISection::Awake();
    // Any change to the staged edits shows or hides the save and cancel buttons, without the rows
    // having to know about them.
    staged_ = StagedVariableEdits::OnChanged.Subscribe([this] { ShowFoot(StagedVariableEdits::Any()); });
    if (filterText) filterText->onValueChanged.AddListener([this](const std::string& t) { OnChangeFilter(t); });
    if (filterClear) filterClear->onClick.AddListener([this] { OnClearFilter(); });
    // The store is initialized before its collections are read. With no save file the name list
    // stays empty and the page shows no collections.
    SaveManager::Initialize();
    Collections.clear();
    if (SaveController* file = SaveManager::SaveScritableFile())
        for (const Collection& c : file->Collections.Collections) Collections.push_back(c.nameCollection);
}

// Shown: chosen in the drop-down, or the menu opened again on this page.
void GodModeVarsCheatsUISection::OnEnable() {
    // Edits kept from an earlier showing can be saved from the collection list at once.
    ShowFoot(StagedVariableEdits::Any());
    OnCollection = -1;
    SetReturn("< Return", false);
    // An id of 0 means no listener is attached. OnDisable removes the listeners and sets the ids
    // back to 0, so showing the page repeatedly never makes one click save twice.
    if (save && saveListener_ == 0) saveListener_ = save->onClick.AddListener([this] { OnSaveButtonClick(); });
    if (cancel && cancelListener_ == 0)
        cancelListener_ = cancel->onClick.AddListener([this] { OnCancelButtonClick(); });
    // This listener is not removed in OnDisable, so a flag keeps it from being added again at the
    // next showing.
    if (!bound_ && returnFromCollection) {
        bound_ = true;
        returnFromCollection->onClick.AddListener([this] { OnReturnButtonClick(); });
    }
    // Emptied without notice, because the collection list is built just below and a notice could
    // build it a second time.
    if (filterText) filterText->SetTextWithoutNotify("");
    SetShown(filterClear, false);
    AddAllCollections();
}

void GodModeVarsCheatsUISection::OnDisable() {
    if (save) save->onClick.RemoveListener(saveListener_);
    if (cancel) cancel->onClick.RemoveListener(cancelListener_);
    saveListener_ = cancelListener_ = 0;
}

void GodModeVarsCheatsUISection::AddAllCollections() {
    if (!variablesContent) return;
    ClearRows(variablesContent.Get());
    // Its row may be among those just cleared, so the reference is dropped with them.
    VariableUIElement::LastPressed = nullptr;
    // The first collection holds the store's own defaults and is not listed.
    for (std::size_t i = 1; i < Collections.size(); ++i) {
        engine::GameObject* go = engine::Instantiate(collectionButton, variablesContent.Get());
        if (go == nullptr) continue;
        engine::Transform* t = go->transform();
        if (auto* label = FirstChildLabel(t)) label->text = Collections[i];
        // The second child is the mark for staged edits; a template without one simply shows no
        // mark.
        if (t->childCount() > 1)
            t->GetChild(1)->gameObject()->SetActive(StagedVariableEdits::HasCollection(Collections[i]));
        if (auto* button = go->GetComponent<engine::Button>()) {
            // This is the index in Collections, not the place on screen: the first button listed
            // passes 1.
            const int index = static_cast<int>(i);
            button->onClick.AddListener([this, index] { OnOpenCollection(index); });
        }
    }
    // Placed at once instead of at the next LateUpdate, so the new rows are never left at their
    // template positions.
    LayoutRows(variablesContent.Get());
}

void GodModeVarsCheatsUISection::OnOpenCollection(int index) {
    if (index < 0 || index >= static_cast<int>(Collections.size())) return;
    OnCollection = index;
    const std::string& name = Collections[static_cast<std::size_t>(index)];
    SetReturn("< Return from \"" + name + "\"", true);
    if (!variablesContent) return;
    ClearRows(variablesContent.Get());
    VariableUIElement::LastPressed = nullptr;
    SaveController* file = SaveManager::SaveScritableFile();
    if (Collection* c = file ? file->Collections.GetCollection(name) : nullptr)
        for (VariableBase* v : c->GetListVariables())
            if (v) AddRow(name, v->NameVariable(), false);
    LayoutRows(variablesContent.Get());
    // Save and cancel act only on the open collection here, so its own staged edits decide whether
    // they show.
    ShowFoot(!StagedVariableEdits::CollectionIds(name).empty());
}

void GodModeVarsCheatsUISection::AddRow(const std::string& collection, const std::string& name, bool showCollection) {
    VariableBase* v = SaveManager::GetPersistentVariableBase(collection, name);
    // A name the store does not know gets no row.
    if (v == nullptr) return;
    engine::GameObject* go = engine::Instantiate(variableRow, variablesContent.Get());
    auto* row = go ? go->GetComponent<VariableUIElement>() : nullptr;
    // The row is new each time, so it is handed any value staged for this variable's id along with
    // the variable itself.
    if (row != nullptr) row->Initialize(*v, showCollection, StagedVariableEdits::StagedValue(v->StringIdVariable()));
}

void GodModeVarsCheatsUISection::OnChangeFilter(const std::string& text) {
    if (text.empty()) {
        if (OnCollection == -1) {
            AddAllCollections();
            SetShown(filterClear, false);
        } else {
            OnOpenCollection(OnCollection);
        }
        return;
    }
    SetShown(filterClear, true);
    const bool inCollection = OnCollection != -1;
    // The open collection is put in front of the text: with "Player" open, typing "go" searches
    // for "Player:go". From the collection list the text is searched as typed.
    const std::string key = inCollection ? Collections[static_cast<std::size_t>(OnCollection)] + ":" + text : text;
    const std::vector<std::string> found = SaveManager::GetPersistentVariableMatchWith(key, false);
    if (!variablesContent) return;
    ClearRows(variablesContent.Get());
    VariableUIElement::LastPressed = nullptr;
    int rows = 0;
    for (const std::string& path : found) {
        // Each path with a colon counts towards the limit, even if AddRow then finds no variable
        // for it.
        if (rows == kMaxFilterRows) break;
        const std::size_t colon = path.find(':');
        if (colon == std::string::npos) continue;
        // Split at the first colon: "Player:Gold" has it at 6, giving "Player" and "Gold". The
        // collection is shown on the row only when the search runs across all of them.
        AddRow(path.substr(0, colon), path.substr(colon + 1), !inCollection);
        ++rows;
    }
    LayoutRows(variablesContent.Get());
}

void GodModeVarsCheatsUISection::OnClearFilter() {
    // SetText, unlike the quiet setter used elsewhere, lets OnChangeFilter run and bring back the
    // list or the open collection.
    if (filterText) filterText->SetText("");
    SetShown(filterClear, false);
}

void GodModeVarsCheatsUISection::OnSaveButtonClick() {
    if (OnCollection == -1) {
        // From the collection list everything staged is saved; the list is then rebuilt so that
        // its marks match what is still staged.
        ReportRefused(StagedVariableEdits::SaveAll());
        AddAllCollections();
        return;
    }
    // The name must be read before OnReturnButtonClick, which sets OnCollection to -1.
    ReportRefused(StagedVariableEdits::SaveCollection(Collections[static_cast<std::size_t>(OnCollection)]));
    OnReturnButtonClick();
}

void GodModeVarsCheatsUISection::OnCancelButtonClick() {
    if (OnCollection == -1) {
        StagedVariableEdits::DropAll();
        AddAllCollections();
        return;
    }
    StagedVariableEdits::DropCollection(Collections[static_cast<std::size_t>(OnCollection)]);
    // Back to the list, with the return button saying so.
    OnReturnButtonClick();
}

// Also the last step of saving or cancelling inside a collection. The filter is emptied quietly so
// the list is built once, and the buttons stay shown if other collections still have staged edits.
void GodModeVarsCheatsUISection::OnReturnButtonClick() {
    OnCollection = -1;
    SetReturn("< Return", false);
    if (filterText) filterText->SetTextWithoutNotify("");
    SetShown(filterClear, false);
    AddAllCollections();
    ShowFoot(StagedVariableEdits::Any());
}

void GodModeVarsCheatsUISection::SetReturn(const std::string& label, bool interactable) {
    if (!returnFromCollection) return;
    if (auto* text = FirstChildLabel(returnFromCollection->transform())) text->text = label;
    returnFromCollection->SetInteractable(interactable);
}

void GodModeVarsCheatsUISection::ShowFoot(bool shown) { SetShown(FootButtons, shown); }

void GodModeVarsCheatsUISection::ReportRefused(const std::vector<std::string>& refused) {
    if (refused.empty()) return;
    std::string names;
    // The separator is added only once there is a name before it: "A" and "B" become "A, B".
    for (const std::string& n : refused) names += (names.empty() ? "" : ", ") + n;
    NotifyResult("Not saved, not a value of its type: " + names);
}

} // namespace fw
