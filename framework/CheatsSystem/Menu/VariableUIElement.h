#pragma once
// One row of the variables page: the variable's name with its value, its description, and,
// when opened, an editor for its type (a toggle for a boolean, date and time pickers with
// seconds and milliseconds for a date, a text or number field otherwise) beside its default.
// An edit is staged, not written: the row is ticked while its variable is staged, and unticking
// it drops the edit and shows the saved value again.
#include "engine/core/DateTime.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Template.h"

#include "framework/SaveManager/PersistentTypeData.h"

#include <optional>
#include <string>

namespace engine {
class Button;
class InputField;
class Text;
class Toggle;
} // namespace engine

namespace fw {

class VariableBase;

class VariableUIElement : public engine::MonoBehaviour {
public:
    static constexpr float kClosedHeight = 64.f;
    static constexpr float kOpenHeight = 178.f;

    engine::Handle<engine::Button> head; // the row's own button
    engine::Handle<engine::Text> title, description;
    engine::Handle<engine::GameObject> Panel;
    engine::Handle<engine::Toggle> selected;
    // Boolean editor.
    engine::Handle<engine::GameObject> Bool;
    engine::Handle<engine::Toggle> BoolValue, BoolDefValue;
    // Date editor.
    engine::Handle<engine::GameObject> Date;
    engine::Handle<engine::Button> dateButton, timeButton;
    engine::Handle<engine::Text> dateText, timeText, DateDefValue;
    engine::Handle<engine::InputField> seconds, milliseconds;
    engine::Handle<engine::Button> copyDate, pasteDate;
    // Any other type.
    engine::Handle<engine::GameObject> NoBool;
    engine::Handle<engine::InputField> NoBoolValue;
    engine::Handle<engine::Text> NoBoolDefValue;
    engine::Handle<engine::Button> copyValue, pasteValue, copyDefault;
    // Builds Panel with the three editors under the row the first time it opens.
    engine::Template details;

    TypeData varType = TypeData::String;
    std::string originalValue, defaultValue, idVariable, collection;
    engine::DateTime date;

    static inline engine::Handle<VariableUIElement> LastPressed;

    void Initialize(const VariableBase& variable, bool showCollection, std::optional<std::string> staged);
    void AssignValue(const std::string& value, const std::string& defaultText);
    void OnClickCopyNoBooleanValue();
    void OnClickPasteNoBooleanValue();
    void OnClickCopyNoBooleanDefault();
    void OnClickCopyDateValue();
    void OnClickPasteDateValue();
    void OnClickOption();

    // The date editor's text: date, blank, hour and minute, colon, seconds, point, milliseconds
    // (three digits, so that 5 ms does not read back as half a second).
    std::string DateEditorText() const;
    void markAsChanged(const std::string& text);
    void onSelectedToSave(bool ticked);

protected:
    void Awake() override;

private:
    void EnsureDetails();
    void SetUpEditor();
    void ShowValue(const std::string& value);
    void FillDate(engine::DateTime value);
    void OpenDatePicker();
    void OpenTimePicker();
    void ShowPanel(bool shown);

    std::string shown_; // what the editor shows: the staged text, else the saved value
    bool editorBound_ = false;
};

} // namespace fw
