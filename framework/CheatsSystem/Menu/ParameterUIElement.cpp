/*
 * Shows the one editor that suits a parameter's type and reads its value back. Initialize stores
 * the type and the options, then picks the switch, the drop-down or the text field.
 * GetObjectValue, GetStringValue and ResetValues make the same choice again, testing isBool first
 * and the options second, so Initialize must run before them and the order of the tests must stay
 * alike in all of them.
 */
#include "framework/CheatsSystem/Menu/ParameterUIElement.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace fw {
namespace {

using ContentType = engine::InputField::ContentType;

// The field is used untested, so callers check it first. A placeholder that is not a Text, or is
// absent, is left alone.
void SetPlaceholder(engine::InputField* field, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Text*>(field->placeholder.Get())) label->text = text;
}

// Accepts null, so an editor the row lacks needs no test at the call.
void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

} // namespace

// Leaves the options empty, so this form never gives a drop-down; "Int32" becomes "System.Int32".
void ParameterUIElement::Initialize(const std::string& typeName, const std::string& parameterName) {
    CheatMethodInfo::ParameterInfo parameter;
    parameter.type = typeName;
    parameter.internalType = "System." + typeName;
    parameter.name = parameterName;
    Initialize(parameter);
}

void ParameterUIElement::Initialize(const CheatMethodInfo::ParameterInfo& parameter) {
    type = parameter.type;
    internalType = parameter.internalType;
    // Stored before the type is examined, since isEnum looks only at whether there are options.
    options_ = parameter.options;
    if (auto* label = title.Get()) label->text = parameter.name;
    isBool = false;
    auto* field = noBoolParameter.Get();
    Show(field, true);
    Show(enumParameter.Get(), false);
    // One editor shows at a time: the switch only for a bool.
    Show(boolParameter.Get(), type == "Boolean");
    if (type == "Boolean") {
        Show(field, false);
        isBool = true;
        return;
    }
    if (isEnum() && enumParameter) {
        Show(field, false);
        enumParameter->ClearOptions();
        enumParameter->AddOptions(options_);
        enumParameter->SetValueWithoutNotify(0);
        Show(enumParameter.Get(), true);
        return;
    }
    if (field == nullptr) return;
    struct Editor {
        const char* type;
        ContentType content;
        const char* text;
        const char* placeholder;
    };
    static constexpr Editor kEditors[] = {{"Int32", ContentType::IntegerNumber, "0", "int"},
                                          {"Double", ContentType::DecimalNumber, "0", "double"},
                                          {"Single", ContentType::DecimalNumber, "0", "float"},
                                          {"String", ContentType::Standard, "", "string"}};
    // The first match sets the content type, start text and hint: "Single" gives a decimal field
    // holding "0" with the hint "float". The text is set without notifying, so filling the row
    // raises no change event.
    for (const Editor& e : kEditors) {
        if (type != e.type) continue;
        field->contentType = e.content;
        field->SetTextWithoutNotify(e.text);
        SetPlaceholder(field, e.placeholder);
        return;
    }
    // Any other type is typed as text, in the form the registry reads ("2026-12-24 18:00").
    field->contentType = ContentType::Standard;
    field->SetTextWithoutNotify("");
    SetPlaceholder(field, type == "DateTime" ? "yyyy-MM-dd HH:mm" : type);
}

std::optional<CheatValue> ParameterUIElement::GetObjectValue() const {
    if (isBool) return CheatValue{boolParameter ? boolParameter->isOn() : false};
    if (isEnum()) {
        const int index = enumParameter ? enumParameter->value() : 0;
        // With three options the indices 0 to 2 pass, while -1 or 3 gives no value. The result
        // carries the index, whereas GetStringValue gives the option's name.
        if (index < 0 || index >= static_cast<int>(options_.size())) return std::nullopt;
        return CheatValue{index};
    }
    const std::string text = noBoolParameter ? noBoolParameter->text() : std::string();
    // Parsing goes by the full type name, not the short one used to choose the editor.
    return cheat_types::Parse(internalType, text);
}

std::string ParameterUIElement::GetStringValue() const {
    if (isBool) return boolParameter && boolParameter->isOn() ? "True" : "False";
    if (isEnum()) {
        const int index = enumParameter ? enumParameter->value() : 0;
        return index >= 0 && index < static_cast<int>(options_.size()) ? options_[static_cast<std::size_t>(index)]
                                                                       : std::string();
    }
    return noBoolParameter ? noBoolParameter->text() : std::string();
}

// Returns to the start values Initialize gives the drop-down and the text field: the first option,
// "0" for the three number types, and empty text for the rest.
void ParameterUIElement::ResetValues() {
    if (isBool) {
        if (boolParameter) boolParameter->SetIsOnWithoutNotify(false);
        return;
    }
    if (isEnum()) {
        if (enumParameter) enumParameter->SetValueWithoutNotify(0);
        return;
    }
    if (auto* field = noBoolParameter.Get())
        field->SetTextWithoutNotify(type == "Int32" || type == "Double" || type == "Single" ? "0" : "");
}

} // namespace fw
