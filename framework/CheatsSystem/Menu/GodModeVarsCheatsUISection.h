#pragma once
// The cheat menu's variables page: the save store's collections (all but the first), each
// opened to its variables; a name filter over every variable (at most 15 rows); edits staged
// per variable until the save button writes them into the save store or cancel drops them.
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include "framework/CheatsSystem/Menu/CheatsUISection.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class InputField;
class RectTransform;
} // namespace engine

namespace fw {

class GodModeVarsCheatsUISection : public CheatsUISection {
public:
    static constexpr int kMaxFilterRows = 15;

    engine::Handle<engine::RectTransform> variablesContent;
    engine::Handle<engine::RectTransform> collectionsContent; // not used
    // A button whose first child carries its label and whose second child marks staged edits.
    engine::Template collectionButton;
    engine::Template variableRow; // its root carries a VariableUIElement
    engine::Handle<engine::InputField> filterText;
    engine::Handle<engine::Button> filterClear;
    engine::Handle<engine::GameObject> FootButtons;
    engine::Handle<engine::Button> save, cancel;
    engine::Handle<engine::Button> returnFromCollection; // its first child carries its label

    std::vector<std::string> Collections; // names, in the store's order
    int OnCollection = -1;

    void AddAllCollections();
    void OnOpenCollection(int index);
    void OnChangeFilter(const std::string& text);
    void OnClearFilter();
    void OnSaveButtonClick();
    void OnCancelButtonClick();
    void OnReturnButtonClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetReturn(const std::string& label, bool interactable);
    void ShowFoot(bool shown);
    void AddRow(const std::string& collection, const std::string& name, bool showCollection);
    void ReportRefused(const std::vector<std::string>& refused);

    engine::Subscription staged_;
    int saveListener_ = 0, cancelListener_ = 0;
    bool bound_ = false;
};

} // namespace fw
