/*
 * Edits text in a display field of its own and copies it to the selected input field when the
 * keyboard closes. ShowKeyBoard picks the target and loads its text, the keys change only the
 * display, and HideKeyBoard writes the result back. Hiding is done by scale, with zero as closed,
 * so the object itself stays active.
 */
#include "framework/ReplayInputsSystem/VirtualKeyBoard.h"

#include "engine/scene/FindObjects.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Utf8.h"

#include "framework/ReplayInputsSystem/KeyboardButtonKey.h"

#include <cctype>

namespace fw {
namespace {

void SetScale(engine::Transform* t, float s) {
    if (t) t->SetLocalScale({s, s, s});
}

// Only ASCII letters change case; the limit also keeps toupper within the range it is defined for.
// Other characters come back as they are.
char32_t Upper(char32_t c) { return c < 128 ? static_cast<char32_t>(std::toupper(static_cast<int>(c))) : c; }
char32_t Lower(char32_t c) { return c < 128 ? static_cast<char32_t>(std::tolower(static_cast<int>(c))) : c; }

} // namespace

VirtualKeyBoard* VirtualKeyBoard::Existing() {
    if (!instance) instance = engine::FindObjectOfType<VirtualKeyBoard>(true);
    return instance.Get();
}

void VirtualKeyBoard::Awake() {
    // The base class's own Awake has to be called by hand, since this override replaces it.
    Singleton<VirtualKeyBoard>::Awake();
    SetScale(transform(), 0.f);
    if (auto* parent = transform()->parent()) vkCanvas_ = parent->gameObject()->GetComponent<engine::Canvas>();
}

void VirtualKeyBoard::ShowKeyBoard() {
    auto* system = engine::EventSystem::current();
    engine::GameObject* selected = system ? system->currentSelectedGameObject() : nullptr;
    // With no event system, no selection or a selection without an input field, the target is
    // null; the keyboard still opens, but there is nothing to load or write back.
    InputFieldSelected = selected ? selected->GetComponent<engine::InputField>() : nullptr;
    auto* field = InputFieldSelected.Get();
    auto* display = InputFieldDisplay.Get();
    // Raised for the time the keyboard is open; HideKeyBoard lowers it on the same field.
    if (field) field->shouldHideMobileInput = true;
    if (display && field) {
        display->contentType = field->contentType;
        auto* own = dynamic_cast<engine::TextLabel*>(display->placeholder.Get());
        auto* theirs = dynamic_cast<engine::TextLabel*>(field->placeholder.Get());
        if (own && theirs) own->SetText(theirs->text);
        // Starting from the field's present text lets the user go on editing it, as closing
        // overwrites the field with the display.
        display->SetText(field->text());
    }
    isShowing = true;
    SetScale(transform(), ScaleAnim);
    if (BackgroundPanel) BackgroundPanel->SetActive(true);
}

void VirtualKeyBoard::HideKeyBoard() {
    if (auto* field = InputFieldSelected.Get()) field->shouldHideMobileInput = false;
    // This is where the typed text reaches the target; until then the field keeps its old text.
    SetInputFieldSelected();
    EnableAlphabetic();
    isShowing = false;
    SetScale(transform(), 0.f);
    if (BackgroundPanel) BackgroundPanel->SetActive(false);
}

void VirtualKeyBoard::SetInputFieldSelected() {
    auto* field = InputFieldSelected.Get();
    auto* display = InputFieldDisplay.Get();
    if (field && display) field->SetText(display->text());
}

void VirtualKeyBoard::AddCharToInput(char32_t c) {
    auto* display = InputFieldDisplay.Get();
    if (!display) return;
    std::string text = display->text();
    engine::Utf8::Append(text, c);
    display->SetText(text);
}

void VirtualKeyBoard::RemoveChar() {
    auto* display = InputFieldDisplay.Get();
    if (!display) return;
    // Decoded first so that a whole code point goes: removing from "aé" leaves "a", where cutting
    // one byte would leave broken UTF-8.
    std::u32string text = engine::Utf8::Decode(display->text());
    if (text.empty()) return;
    text.pop_back();
    display->SetText(engine::Utf8::Encode(text));
}

void VirtualKeyBoard::ToogleMayusMinusAllKeys() {
    for (auto* key : gameObject()->GetComponentsInChildren<KeyboardButtonKey>(true)) {
        if (!key->IsChar) continue;
        // Minus tells what this call does, not what the keys show: true makes them lower case, and
        // the flip below makes the next call raise them.
        key->UpdateChar(Minus ? Lower(key->Char) : Upper(key->Char));
    }
    Minus = !Minus;
}

// Sets all three groups each time, so a switch of page also turns off the one shown before.
void VirtualKeyBoard::ShowLines(bool alphabetic, bool numeric, bool symbols) {
    auto show = [](const std::vector<engine::Handle<engine::GameObject>>& lines, bool value) {
        for (const auto& line : lines)
            if (line) line->SetActive(value);
    };
    show(AlphabeticLines, alphabetic);
    show(NumericLines, numeric);
    show(SymbolsLines, symbols);
}

void VirtualKeyBoard::EnableAlphabetic() { ShowLines(true, false, false); }
void VirtualKeyBoard::EnableNumeric() { ShowLines(false, true, false); }
void VirtualKeyBoard::EnableSymbols() { ShowLines(false, false, true); }

} // namespace fw
