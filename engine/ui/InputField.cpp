/*
 * Keeps the text as UTF-8 but edits it as decoded code points, so the caret, the anchor and the
 * character limit all count code points. Setting text and typing both pass through IsValidChar,
 * and each change is stored, shown in the label and only then reported to listeners. Selection by
 * the event system leads to focus, focus allows typing, and submit or deselection ends the edit.
 * The stored text stays unmasked; only the label receives asterisks.
 */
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

// Judges ch against the text before insertion, where pos is the index it would take.
bool InputField::IsValidChar(ContentType type, std::u32string_view text, int pos, char32_t ch) {
    if (ch == 0 || ch == U'\t' || ch == U'\r') return false;
    switch (type) {
    case ContentType::IntegerNumber:
        // A digit may not go in front of a leading minus: 3 typed at the start of "-5" would give
        // "3-5".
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
        // Everything beyond ASCII passes, so accented and non-Latin letters are accepted.
        return ch != U'\n' && (IsAsciiLetter(ch) || ch == U' ' || ch == U'\'' || ch == U'-' || ch > 0x7F);
    case ContentType::EmailAddress: {
        if (IsDigit(ch) || IsAsciiLetter(ch)) return true;
        if (ch == U'@') return text.find(U'@') == std::u32string_view::npos;
        static constexpr std::u32string_view kAllowed = U"!#$%&'*+-/=?^_`{|}~.";
        if (kAllowed.find(ch) == std::u32string_view::npos) return false;
        if (ch == U'.') {
            // Looks at both neighbours so that two dots never meet; a missing neighbour counts as
            // a space. In "a.b" a dot is refused at position 1 as well as at position 2.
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

// Each character is checked against those already accepted, and a refused one is skipped without
// ending the loop: "1-2" in an integer field becomes "12". The limit therefore counts accepted
// characters.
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
    // The caret stays where it was unless the new text is too short for it, and the selection is
    // dropped.
    caret_ = std::min(caret_, static_cast<int>(out.size()));
    anchor_ = caret_;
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
    // One asterisk per code point, so a multi-byte character does not show as several.
    if (contentType == ContentType::Password || contentType == ContentType::Pin)
        shown.assign(Utf8::CodePointCount(text_), '*');
    if (auto* label = dynamic_cast<TextLabel*>(textComponent.Get())) label->text = shown;
    if (auto* classic = dynamic_cast<Text*>(textComponent.Get())) classic->text = shown;
    if (placeholder) placeholder->SetEnabled(text_.empty());
}

void InputField::SetCaretPosition(int position) {
    caret_ = std::clamp(position, 0, static_cast<int>(Utf8::CodePointCount(text_)));
    anchor_ = caret_;
}

void InputField::SelectAll() {
    anchor_ = 0;
    caret_ = static_cast<int>(Utf8::CodePointCount(text_));
}

std::string InputField::selectedText() const {
    const std::u32string cur = Utf8::Decode(text_);
    const auto size = static_cast<int>(cur.size());
    const int from = std::clamp(std::min(anchor_, caret_), 0, size);
    const int to = std::clamp(std::max(anchor_, caret_), 0, size);
    return Utf8::Encode(cur.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
}

// Puts the caret at the start of the selection even when cur is only a trial copy, so a caller
// that discards the result must restore both positions. With nothing selected it still clamps them
// to the text.
bool InputField::EraseSelection(std::u32string& cur) {
    const auto size = static_cast<int>(cur.size());
    const int from = std::clamp(std::min(anchor_, caret_), 0, size);
    const int to = std::clamp(std::max(anchor_, caret_), 0, size);
    caret_ = anchor_ = from;
    if (from == to) return false;
    cur.erase(cur.begin() + from, cur.begin() + to);
    return true;
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    // Selecting the object can come back here through OnSelect and set the focus, which is why
    // focused_ is tested only afterwards. The alreadySelecting check avoids starting a second
    // selection inside a running one.
    if (auto* es = EventSystem::current();
        es && es->currentSelectedGameObject() != gameObject() && !es->alreadySelecting())
        es->SetSelectedGameObject(gameObject());
    if (focused_) return;
    focused_ = true;
    caret_ = anchor_ = static_cast<int>(Utf8::CodePointCount(text_));
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the listeners run, so a listener that deactivates the field again does not
    // fire onEndEdit twice.
    focused_ = false;
    anchor_ = caret_;
    onEndEdit.Invoke(text_);
}

// Edits gather in cur and reach text_ through flush, so a plain paste notifies once. Typing "ab",
// a backspace and "c" in one call into an empty unrestricted field notifies with "ab", "a" and
// "ac".
void InputField::InsertText(std::string_view utf8) {
    if (!focused_ || readOnly) return;
    std::u32string cur = Utf8::Decode(text_);
    caret_ = std::clamp(caret_, 0, static_cast<int>(cur.size()));
    anchor_ = std::clamp(anchor_, 0, static_cast<int>(cur.size()));
    bool changed = false;
    // What was typed before a submit or a backspace in the same text counts first.
    auto flush = [&] {
        if (!changed) return;
        text_ = Utf8::Encode(cur);
        UpdateLabel();
        onValueChanged.Invoke(text_);
        changed = false;
    };
    for (char32_t c : Utf8::Decode(utf8)) {
        if (c == U'\n' || c == U'\r') {
            // In the other line types a line break submits, and whatever follows it in the same
            // input is dropped.
            if (lineType != LineType::MultiLineNewline) {
                flush();
                Submit();
                return;
            }
            c = U'\n';
        } else if (c == U'\b') {
            flush();
            Backspace();
            // Backspace has rewritten text_ and moved the caret, so the working copy must be taken
            // afresh.
            cur = Utf8::Decode(text_);
            continue;
        }
        if (hasSelection()) {
            // The character replaces the selection only if it may stand where the selection was.
            std::u32string without = cur;
            // EraseSelection moves both positions even though it works on a copy. A letter typed
            // over a selected digit in an integer field is refused, and the selection must
            // survive.
            const int keepAnchor = anchor_, keepCaret = caret_;
            EraseSelection(without);
            if (c != U'\n' && !IsValidChar(contentType, without, caret_, c)) {
                anchor_ = keepAnchor;
                caret_ = keepCaret;
                continue;
            }
            cur = std::move(without);
            changed = true;
        }
        // Tested after the selection is gone, so a full field still accepts a replacement: with
        // limit 4 and two of four characters selected, two remain and one more fits.
        if (characterLimit > 0 && static_cast<int>(cur.size()) >= characterLimit) break;
        if (c != U'\n' && !IsValidChar(contentType, cur, caret_, c)) continue;
        cur.insert(cur.begin() + caret_, c);
        ++caret_;
        anchor_ = caret_;
        changed = true;
    }
    flush();
}

void InputField::Backspace() {
    if (!focused_ || readOnly) return;
    std::u32string cur = Utf8::Decode(text_);
    // A selection is deleted by itself; only without one does the code point before the caret go.
    if (!EraseSelection(cur)) {
        if (caret_ <= 0) return;
        cur.erase(cur.begin() + (caret_ - 1));
        caret_ = anchor_ = caret_ - 1;
    }
    text_ = Utf8::Encode(cur);
    UpdateLabel();
    onValueChanged.Invoke(text_);
}

void InputField::Submit() {
    if (!focused_) return;
    // Listeners get a copy, which stays unchanged if one of them sets new text. The onEndEdit that
    // follows reports text_ as they left it.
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

void InputField::OnPointerDown(PointerEventData& eventData) {
    // The base class's press handling may select and thereby focus the field. Only a press that
    // brought the focus selects everything; one in a field already being edited leaves the caret
    // alone.
    const bool wasFocused = focused_;
    Selectable::OnPointerDown(eventData);
    if (!wasFocused && focused_ && eventData.button == PointerEventData::InputButton::Left) SelectAll();
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    const bool wasFocused = focused_;
    // A submit ends the focus without touching the event system's selection, so a click must be
    // able to focus the field again by itself.
    ActivateInputField();
    if (!wasFocused && focused_) SelectAll();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    onSelect.Invoke(text_);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    // Ends the edit first, so onEndEdit comes before onDeselect; after a submit the focus is
    // already gone and onEndEdit is not repeated.
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
    onDeselect.Invoke(text_);
}

} // namespace engine
