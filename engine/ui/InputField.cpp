#include "engine/ui/InputField.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

} // namespace

bool InputField::IsValidChar(ContentType type, std::u32string_view text, int pos, char32_t ch) {
    if (ch == 0 || ch == U'\t' || ch == U'\r') return false;
    switch (type) {
    case ContentType::IntegerNumber:
        if (IsDigit(ch)) return !(pos == 0 && !text.empty() && text[0] == U'-');
        return ch == U'-' && pos == 0 && text.find(U'-') == std::u32string_view::npos;
    case ContentType::DecimalNumber:
        if (IsDigit(ch)) return !(pos == 0 && !text.empty() && text[0] == U'-');
        if (ch == U'-') return pos == 0 && text.find(U'-') == std::u32string_view::npos;
        if (ch == U'.' || ch == U',')
            return text.find(U'.') == std::u32string_view::npos && text.find(U',') == std::u32string_view::npos &&
                   !(pos == 0 && !text.empty() && text[0] == U'-');
        return false;
    case ContentType::Pin: return IsDigit(ch);
    case ContentType::Alphanumeric: return IsDigit(ch) || IsAsciiLetter(ch);
    case ContentType::Name:
        return ch != U'\n' && (IsAsciiLetter(ch) || ch == U' ' || ch == U'\'' || ch == U'-' || ch > 0x7F);
    case ContentType::EmailAddress: {
        if (IsDigit(ch) || IsAsciiLetter(ch)) return true;
        if (ch == U'@') return text.find(U'@') == std::u32string_view::npos;
        static constexpr std::u32string_view kAllowed = U"!#$%&'*+-/=?^_`{|}~.";
        if (kAllowed.find(ch) == std::u32string_view::npos) return false;
        if (ch == U'.') {
            char32_t before = pos > 0 ? text[static_cast<std::size_t>(pos - 1)] : U' ';
            char32_t after = pos < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(pos)] : U' ';
            return before != U'.' && after != U'.';
        }
        return true;
    }
    default: return true;
    }
}

void InputField::Start() { UpdateLabel(); }

void InputField::OnDisable() {
    // Quietly: listeners may already be gone when a scene is torn down.
    focused_ = false;
    Selectable::OnDisable();
}

void InputField::Assign(std::string_view value, bool notify) {
    std::u32string in = Utf8::Decode(value);
    std::u32string out;
    bool singleLine = lineType == LineType::SingleLine;
    for (char32_t c : in) {
        if (characterLimit > 0 && static_cast<int>(out.size()) >= characterLimit) break;
        if (singleLine && c == U'\n') continue;
        if (IsValidChar(contentType, out, static_cast<int>(out.size()), c)) out.push_back(c);
    }
    std::string next = Utf8::Encode(out);
    caret_ = std::min(caret_, static_cast<int>(out.size()));
    if (next == text_) {
        UpdateLabel();
        return;
    }
    text_ = std::move(next);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    std::string shown = text_;
    if (contentType == ContentType::Password || contentType == ContentType::Pin)
        shown.assign(Utf8::CodePointCount(text_), '*');
    if (auto* label = dynamic_cast<TextLabel*>(textComponent.Get())) label->text = shown;
    if (auto* classic = dynamic_cast<Text*>(textComponent.Get())) classic->text = shown;
    if (placeholder) placeholder->SetEnabled(text_.empty());
}

void InputField::SetCaretPosition(int position) {
    caret_ = std::clamp(position, 0, static_cast<int>(Utf8::CodePointCount(text_)));
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (auto* es = EventSystem::current();
        es && es->currentSelectedGameObject() != gameObject() && !es->alreadySelecting())
        es->SetSelectedGameObject(gameObject());
    if (focused_) return;
    focused_ = true;
    caret_ = static_cast<int>(Utf8::CodePointCount(text_));
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::InsertText(std::string_view utf8) {
    if (!focused_ || readOnly) return;
    std::u32string cur = Utf8::Decode(text_);
    caret_ = std::clamp(caret_, 0, static_cast<int>(cur.size()));
    bool changed = false;
    for (char32_t c : Utf8::Decode(utf8)) {
        if (c == U'\n' || c == U'\r') {
            if (lineType != LineType::MultiLineNewline) {
                Submit();
                return;
            }
            c = U'\n';
        } else if (c == U'\b') {
            Backspace();
            cur = Utf8::Decode(text_);
            continue;
        }
        if (characterLimit > 0 && static_cast<int>(cur.size()) >= characterLimit) break;
        if (c != U'\n' && !IsValidChar(contentType, cur, caret_, c)) continue;
        cur.insert(cur.begin() + caret_, c);
        ++caret_;
        changed = true;
    }
    if (!changed) return;
    text_ = Utf8::Encode(cur);
    UpdateLabel();
    onValueChanged.Invoke(text_);
}

void InputField::Backspace() {
    if (!focused_ || readOnly || caret_ <= 0) return;
    std::u32string cur = Utf8::Decode(text_);
    caret_ = std::min(caret_, static_cast<int>(cur.size()));
    if (caret_ <= 0) return;
    cur.erase(cur.begin() + (caret_ - 1));
    --caret_;
    text_ = Utf8::Encode(cur);
    UpdateLabel();
    onValueChanged.Invoke(text_);
}

void InputField::Submit() {
    if (!focused_) return;
    std::string value = text_;
    onSubmit.Invoke(value);
    DeactivateInputField();
}

InputField* InputField::focused() {
    auto* es = EventSystem::current();
    GameObject* go = es ? es->currentSelectedGameObject() : nullptr;
    if (!go) return nullptr;
    for (auto* f : go->GetComponents<InputField>())
        if (f->isFocused() && f->isActiveAndEnabled()) return f;
    return nullptr;
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    onSelect.Invoke(text_);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
    onDeselect.Invoke(text_);
}

} // namespace engine
