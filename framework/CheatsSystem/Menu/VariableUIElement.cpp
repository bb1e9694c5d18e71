/*
 * Shows one saved variable as a list row and stages the edits made to it. Initialize copies what
 * it needs from the variable, and the editor for its type is built when the row is first opened. A
 * user's edit reaches markAsChanged, which ticks the row and hands the text to
 * StagedVariableEdits; nothing here writes to the save store. Unticking goes the other way: it
 * unstages the variable and brings the saved value back. Values are loaded into the editors
 * without notification, because a notification would stage them. LastPressed names the open row,
 * so that opening another can close it.
 */
#include "framework/CheatsSystem/Menu/VariableUIElement.h"

#include "engine/core/Culture.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include "framework/CheatsSystem/Menu/CheatsRows.h"
#include "framework/CheatsSystem/Menu/StagedVariableEdits.h"
#include "framework/SaveManager/VariableBase.h"

#include <cstdio>
#include <vector>

namespace fw {
namespace {

using engine::platform::Platform;

void SetText(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// A missing field reads as empty text.
std::string Text(const engine::Handle<engine::InputField>& field) { return field ? field->text() : std::string(); }

// The whole numbers of a text split at a separator ("2024-5-3" -> 2024, 5, 3); 0 for a part
// that is no number.
std::vector<int> Parts(const std::string& text, char separator) {
    std::vector<int> out;
    std::size_t start = 0;
    // The <= lets an empty text give one part, so the result is never empty and callers may read
    // element 0. A separator at the end gives a last part too: "10:" becomes 10 and 0.
    while (start <= text.size()) {
        // Without another separator find returns npos; the minimum cuts that to the text's end,
        // and start then passes the size and ends the loop.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        int n = 0;
        engine::Culture::TryParseInt(std::string_view(text).substr(start, end - start), n);
        out.push_back(n);
        start = end + 1;
    }
    return out;
}

// Binds f to the button through a handle, so a click after the row is gone does nothing. A missing
// button is skipped.
template <class F>
void Listen(const engine::Handle<engine::Button>& button, VariableUIElement* row, F f) {
    if (!button) return;
    engine::Handle<VariableUIElement> self(row);
    button->onClick.AddListener([self, f] {
        if (auto* r = self.Get()) f(*r);
    });
}

} // namespace

// The head is bound here; the detail buttons have to wait for EnsureDetails, which creates them.
void VariableUIElement::Awake() {
    Listen(head, this, [](VariableUIElement& r) { r.OnClickOption(); });
}

void VariableUIElement::Initialize(const VariableBase& variable, bool showCollection,
                                   std::optional<std::string> staged) {
    varType = variable.IdType();
    originalValue = variable.Value();
    defaultValue = variable.DefaultValue();
    idVariable = variable.StringIdVariable();
    collection = variable.NameCollection();
    // The editor starts from the staged text if there is one, while the heading keeps the saved
    // value: with 5 saved and 8 staged, the heading ends in "(5)" and the editor shows 8.
    shown_ = staged.value_or(originalValue);

    std::string heading = showCollection ? variable.FullPath() : variable.NameVariable();
    if (varType != TypeData::DateTime) heading += " (" + originalValue + ")";
    SetText(title, heading);
    SetText(description, variable.Description());
    if (selected) {
        // The tick mirrors whether the variable is staged. It cannot be set by hand on an unstaged
        // row: an edit ticks it, and the user can then untick it to drop the edit.
        selected->SetIsOnWithoutNotify(staged.has_value());
        selected->SetInteractable(staged.has_value());
        engine::Handle<VariableUIElement> self(this);
        selected->onValueChanged.AddListener([self](bool on) {
            if (auto* r = self.Get()) r->onSelectedToSave(on);
        });
    }
    // Panel is empty here when the details come from the template; SetUpEditor then runs in
    // EnsureDetails instead.
    if (Panel) {
        SetUpEditor();
        SetShown(Panel, false);
    }
    ResizeRow(static_cast<engine::RectTransform*>(transform()), kClosedHeight);
}

void VariableUIElement::EnsureDetails() {
    // Builds once: after the first time Panel is set and the call returns here.
    if (Panel || !details) return;
    engine::Instantiate(details, transform());
    Listen(dateButton, this, [](VariableUIElement& r) { r.OpenDatePicker(); });
    Listen(timeButton, this, [](VariableUIElement& r) { r.OpenTimePicker(); });
    Listen(copyValue, this, [](VariableUIElement& r) { r.OnClickCopyNoBooleanValue(); });
    Listen(pasteValue, this, [](VariableUIElement& r) { r.OnClickPasteNoBooleanValue(); });
    Listen(copyDefault, this, [](VariableUIElement& r) { r.OnClickCopyNoBooleanDefault(); });
    Listen(copyDate, this, [](VariableUIElement& r) { r.OnClickCopyDateValue(); });
    Listen(pasteDate, this, [](VariableUIElement& r) { r.OnClickPasteDateValue(); });
    SetUpEditor();
}

// Only the type's editor shows, with the value (staged or saved) and the default.
void VariableUIElement::SetUpEditor() {
    // Exactly one of the three groups shows; NoBool serves every type that is neither Bool nor
    // DateTime.
    SetShown(Bool, varType == TypeData::Bool);
    SetShown(Date, varType == TypeData::DateTime);
    SetShown(NoBool, varType != TypeData::Bool && varType != TypeData::DateTime);
    if (BoolDefValue) {
        // The default is for display, so its toggle cannot be pressed. A text that is no boolean
        // shows as off.
        bool def = false;
        engine::Culture::TryParseBool(defaultValue, def);
        BoolDefValue->SetIsOnWithoutNotify(def);
        BoolDefValue->SetInteractable(false);
    }
    SetText(DateDefValue, defaultValue);
    if (NoBoolValue) {
        using CT = engine::InputField::ContentType;
        // Limits what can be typed to suit the number types; other types accept free text.
        NoBoolValue->contentType = varType == TypeData::Int                                      ? CT::IntegerNumber
                                   : (varType == TypeData::Float || varType == TypeData::Double) ? CT::DecimalNumber
                                                                                                 : CT::Standard;
    }
    ShowValue(shown_);
    // Values are refreshed on each call but listeners are added once; otherwise a second call
    // would stage every edit twice.
    if (editorBound_) return;
    editorBound_ = true;
    engine::Handle<VariableUIElement> self(this);
    if (BoolValue)
        BoolValue->onValueChanged.AddListener([self](bool on) {
            if (auto* r = self.Get()) r->markAsChanged(engine::Culture::BoolToString(on));
        });
    // Seconds and milliseconds are parts of one value, so a change in either field stages the
    // whole date text, rebuilt from the labels and fields.
    auto stageDate = [self](const std::string&) {
        if (auto* r = self.Get()) r->markAsChanged(r->DateEditorText());
    };
    if (seconds) seconds->onValueChanged.AddListener(stageDate);
    if (milliseconds) milliseconds->onValueChanged.AddListener(stageDate);
    if (NoBoolValue)
        NoBoolValue->onValueChanged.AddListener([self](const std::string& text) {
            if (auto* r = self.Get()) r->markAsChanged(text);
        });
}

// Every editor shows the value without staging it.
void VariableUIElement::ShowValue(const std::string& value) {
    // A saved text that does not parse still gets a display: off for Bool, the minimum date for
    // DateTime.
    switch (varType) {
    case TypeData::Bool: {
        bool on = false;
        engine::Culture::TryParseBool(value, on);
        if (BoolValue) BoolValue->SetIsOnWithoutNotify(on);
        break;
    }
    case TypeData::DateTime: {
        engine::DateTime parsed;
        if (!engine::DateTime::TryParse(value, parsed)) parsed = engine::DateTime::MinValue();
        FillDate(parsed);
        break;
    }
    default: AssignValue(value, defaultValue); break;
    }
}

void VariableUIElement::AssignValue(const std::string& value, const std::string& defaultText) {
    SetText(NoBoolDefValue, defaultText);
    if (!NoBoolValue) return;
    // A number is parsed and printed again so that it appears in the culture helper's form; text
    // that does not parse is shown as it stands.
    std::string shown = value;
    switch (varType) {
    case TypeData::Int: {
        int n = 0;
        if (engine::Culture::TryParseInt(value, n)) shown = engine::Culture::ToString(n);
        break;
    }
    case TypeData::Float: {
        float f = 0;
        if (engine::Culture::TryParseFloat(value, f)) shown = engine::Culture::ToString(f);
        break;
    }
    case TypeData::Double: {
        double d = 0;
        if (engine::Culture::TryParseDouble(value, d)) shown = engine::Culture::ToString(d);
        break;
    }
    case TypeData::DateTime: {
        engine::DateTime d;
        if (engine::DateTime::TryParse(value, d)) shown = d.ToString();
        break;
    }
    case TypeData::Bool: return;
    default: break;
    }
    NoBoolValue->SetTextWithoutNotify(shown);
}

// Splits a date over two labels and two fields, with no padding: 7:05:09 on 3 May 2024 gives
// "2024-5-3", "7:5" and "9". The value is also kept in date, which the pickers fall back on. It
// stages nothing, so a caller with a new value must call markAsChanged itself.
void VariableUIElement::FillDate(engine::DateTime value) {
    date = value;
    SetText(dateText,
            std::to_string(value.Year()) + "-" + std::to_string(value.Month()) + "-" + std::to_string(value.Day()));
    SetText(timeText, std::to_string(value.Hour()) + ":" + std::to_string(value.Minute()));
    if (seconds) seconds->SetTextWithoutNotify(std::to_string(value.Second()));
    if (milliseconds) milliseconds->SetTextWithoutNotify(std::to_string(value.Millisecond()));
}

// Joins the parts to one text, such as "2024-5-3 7:5:9.007".
std::string VariableUIElement::DateEditorText() const {
    std::string ms = Text(milliseconds);
    int n = 0;
    // Milliseconds are padded to three digits because they follow a decimal point: 7 must become
    // ".007", as ".7" would mean 700. A text that is no number from 0 to 999 goes in unchanged.
    if (engine::Culture::TryParseInt(ms, n) && n >= 0 && n < 1000) {
        char padded[8];
        std::snprintf(padded, sizeof padded, "%03d", n);
        ms = padded;
    }
    return (dateText ? dateText->text : std::string()) + " " + (timeText ? timeText->text : std::string()) + ":" +
           Text(seconds) + "." + ms;
}

void VariableUIElement::OpenDatePicker() {
    const std::vector<int> ymd = Parts(dateText ? dateText->text : std::string(), '-');
    // Missing month or day counts as 1. If the parts make no valid date, the picker opens at the
    // last filled one.
    const auto initial = engine::DateTime::TryCreate(ymd[0], ymd.size() > 1 ? ymd[1] : 1, ymd.size() > 2 ? ymd[2] : 1);
    engine::Handle<VariableUIElement> self(this);
    Platform::dialogs()->PickDate(initial.value_or(date), [self](std::optional<engine::DateTime> picked) {
        auto* r = self.Get();
        // The answer arrives through a callback, so the row may be gone by then. An empty result
        // changes nothing.
        if (r == nullptr || !picked) return;
        // Only the date label is replaced; the time label and the two fields keep their text and
        // go into the staged value.
        SetText(r->dateText, std::to_string(picked->Year()) + "-" + std::to_string(picked->Month()) + "-" +
                                 std::to_string(picked->Day()));
        r->markAsChanged(r->DateEditorText());
    });
}

void VariableUIElement::OpenTimePicker() {
    const std::vector<int> hm = Parts(timeText ? timeText->text : std::string(), ':');
    // The day passed here merely completes the date, since the callback takes just hour and minute
    // from the pick.
    const auto initial =
        engine::DateTime::TryCreate(date.Year(), date.Month(), date.Day(), hm[0], hm.size() > 1 ? hm[1] : 0);
    engine::Handle<VariableUIElement> self(this);
    Platform::dialogs()->PickTime(initial.value_or(date), [self](std::optional<engine::DateTime> picked) {
        auto* r = self.Get();
        if (r == nullptr || !picked) return;
        SetText(r->timeText, std::to_string(picked->Hour()) + ":" + std::to_string(picked->Minute()));
        r->markAsChanged(r->DateEditorText());
    });
}

void VariableUIElement::OnClickCopyNoBooleanValue() { Platform::clipboard()->SetText(Text(NoBoolValue)); }

void VariableUIElement::OnClickPasteNoBooleanValue() {
    // SetText is used here, not SetTextWithoutNotify, so that the field's change listener stages
    // the pasted text.
    if (NoBoolValue) NoBoolValue->SetText(Platform::clipboard()->GetText());
}

void VariableUIElement::OnClickCopyNoBooleanDefault() {
    Platform::clipboard()->SetText(NoBoolDefValue ? NoBoolDefValue->text : std::string());
}

// Copies the text in the same form that is staged.
void VariableUIElement::OnClickCopyDateValue() { Platform::clipboard()->SetText(DateEditorText()); }

void VariableUIElement::OnClickPasteDateValue() {
    engine::DateTime pasted;
    // Clipboard text that is no date is ignored, and the editor keeps its value.
    if (!engine::DateTime::TryParse(Platform::clipboard()->GetText(), pasted)) return;
    FillDate(pasted);
    // Needed because FillDate sets the fields silently.
    markAsChanged(DateEditorText());
}

// Every edit comes through here. Ticking notifies onSelectedToSave(true), which makes the tick
// usable and returns; the text is staged afterwards, replacing an earlier one for the same
// variable.
void VariableUIElement::markAsChanged(const std::string& text) {
    shown_ = text;
    if (selected && !selected->isOn()) selected->SetIsOn(true);
    StagedVariableEdits::Stage(collection, idVariable, text);
}

void VariableUIElement::onSelectedToSave(bool ticked) {
    // Unticking also locks the tick until the next edit, as there is nothing left to drop.
    if (selected) selected->SetInteractable(ticked);
    if (ticked) return;
    StagedVariableEdits::Unstage(idVariable);
    // shown_ goes back to the saved value as well, so a later SetUpEditor does not bring the
    // dropped text back.
    shown_ = originalValue;
    ShowValue(originalValue);
}

void VariableUIElement::OnClickOption() {
    VariableUIElement* previous = LastPressed.Get();
    // Pressing the open row closes it and leaves no row as LastPressed. Staged edits are not
    // touched by closing.
    if (previous == this) {
        LastPressed = nullptr;
        ShowPanel(false);
        return;
    }
    if (previous != nullptr) previous->ShowPanel(false);
    // Comes before ShowPanel, which needs the Panel made here.
    EnsureDetails();
    ShowPanel(true);
    LastPressed = engine::Handle<VariableUIElement>(this);
}

// The row's height has to follow the panel, or the open details would not get their room in the
// list.
void VariableUIElement::ShowPanel(bool shown) {
    SetShown(Panel, shown);
    ResizeRow(static_cast<engine::RectTransform*>(transform()), shown ? kOpenHeight : kClosedHeight);
}

} // namespace fw
