#pragma once
// A text entry control in both of the engine's kinds (the rich label kind and the classic one):
// text limited to characterLimit code points and filtered by contentType, a placeholder shown
// while empty, focus and a caret. Typed text arrives through InsertText / Backspace / Submit,
// which the input module calls for the focused field (from the window's text events or injected
// input). onEndEdit fires when editing ends (submit or focus lost), onSubmit on submit.
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

#include <string>
#include <string_view>

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class Kind { TextMeshPro, Classic };
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin,
        Custom
    };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    Kind kind = Kind::TextMeshPro;
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    // In code points; 0 means no limit.
    int characterLimit = 0;
    bool readOnly = false;
    bool shouldHideMobileInput = false;
    // The label showing the text and the placeholder graphic (TextLabel or Text).
    Handle<Graphic> textComponent;
    Handle<Graphic> placeholder;

    CallbackList<const std::string&> onValueChanged;
    CallbackList<const std::string&> onEndEdit;
    CallbackList<const std::string&> onSubmit;
    CallbackList<const std::string&> onSelect;
    CallbackList<const std::string&> onDeselect;

    const std::string& text() const { return text_; }
    // Filtered and limited like typed text; notifies onValueChanged when it changed.
    void SetText(std::string_view value) { Assign(value, true); }
    void SetTextWithoutNotify(std::string_view value) { Assign(value, false); }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // The caret, in code points from the start. Moving it drops the selection.
    int caretPosition() const { return caret_; }
    void SetCaretPosition(int position);
    // The selected text runs from the anchor to the caret; typing replaces it and a backspace
    // deletes it. A click that focuses the field selects all of it, as desktop fields do.
    void SelectAll();
    bool hasSelection() const { return anchor_ != caret_; }
    std::string selectedText() const;

    // Typing into the focused field (ignored otherwise, or when read-only).
    void InsertText(std::string_view utf8);
    void Backspace();
    void Submit();

    // The field being typed into (selected by the current event system and focused), or null.
    static InputField* focused();
    // Whether ch may go at position pos of text for a content type.
    static bool IsValidChar(ContentType type, std::u32string_view text, int pos, char32_t ch);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Assign(std::string_view value, bool notify);
    void UpdateLabel();
    // Removes the selected code points from cur; false when nothing was selected.
    bool EraseSelection(std::u32string& cur);

    std::string text_;
    int caret_ = 0;
    int anchor_ = 0;
    bool focused_ = false;
};

} // namespace engine
