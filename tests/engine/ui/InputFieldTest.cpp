/*
 * Drives an input field with direct calls and with clicks, and checks what it stores, shows and
 * reports. In the first fixture focus comes from ActivateInputField, which leaves the caret at the
 * end of the text. In the second it comes from a tap sent through the event system, which selects
 * the whole text so that typing replaces it. Text must be inserted while the field has focus,
 * since unfocused typing is dropped. The stored text is read from the field and the displayed text
 * from its label.
 */
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"

#include "UiFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class InputFieldTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The focus test deselects through EventSystem::current(), so an event system has to
        // exist.
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        auto* rt = Box("field", nullptr, {}, {300, 50});
        field = rt->gameObject()->AddComponent<InputField>();
        label = Box("Text", rt, {}, {300, 50})->gameObject()->AddComponent<TextLabel>();
        placeholder = Box("Placeholder", rt, {}, {300, 50})->gameObject()->AddComponent<TextLabel>();
        field->textComponent = label;
        field->placeholder = placeholder;
    }
    InputField* field = nullptr;
    TextLabel* label = nullptr;
    TextLabel* placeholder = nullptr;
};

TEST_F(InputFieldTest, TypedTextIsFilteredPerContentType) {
    using CT = InputField::ContentType;
    struct Case {
        CT type;
        const char* typed;
        const char* result;
    };
    // A refused character is dropped alone and the rest still goes in. "-12a3-4" loses the a and
    // the second minus, because a minus is taken only at the front, and gives "-1234". A decimal
    // keeps its first separator, dot or comma, so "-1.5.2" becomes "-1.52". The email row drops a
    // second @ and a dot that follows a dot.
    const Case cases[] = {
        {CT::Standard, "Axo lotl!", "Axo lotl!"},
        {CT::IntegerNumber, "-12a3-4", "-1234"},
        {CT::IntegerNumber, "5-", "5"},
        {CT::DecimalNumber, "-1.5.2", "-1.52"},
        {CT::DecimalNumber, "3,25", "3,25"},
        {CT::Alphanumeric, "ab_12 C!", "ab12C"},
        {CT::Pin, "12a34", "1234"},
        {CT::EmailAddress, "me@@a..b", "me@a.b"},
    };
    for (const auto& c : cases) {
        field->contentType = c.type;
        // The filter looks at the text already present, so a minus or dot left from the row before
        // would change this row's result.
        field->SetTextWithoutNotify("");
        field->ActivateInputField();
        field->InsertText(c.typed);
        EXPECT_EQ(field->text(), c.result) << static_cast<int>(c.type) << " " << c.typed;
        field->DeactivateInputField();
    }
}

TEST_F(InputFieldTest, CharacterLimitCountsCodePoints) {
    field->characterLimit = 4;
    field->ActivateInputField();
    // Each of these eight characters takes three bytes in UTF-8. A limit of 4 counted in bytes
    // would cut inside the second one; counted in code points it keeps the first four.
    field->InsertText("ウーパールーパー");
    EXPECT_EQ(field->text(), "ウーパー");
    field->InsertText("x");
    EXPECT_EQ(field->text(), "ウーパー");
    field->SetText("abcdefg"); // code paths that set text obey it too
    EXPECT_EQ(field->text(), "abcd");
    // Backspace takes the d, so SetText on a focused field must leave the caret behind the last
    // character kept.
    field->Backspace();
    EXPECT_EQ(field->text(), "abc");
}

TEST_F(InputFieldTest, CallbacksFocusAndPlaceholder) {
    std::vector<std::string> events;
    // All three callbacks write to one list, so their order relative to each other is checked too.
    field->onValueChanged.AddListener([&](const std::string& s) { events.push_back("changed:" + s); });
    field->onEndEdit.AddListener([&](const std::string& s) { events.push_back("end:" + s); });
    field->onSubmit.AddListener([&](const std::string& s) { events.push_back("submit:" + s); });

    field->InsertText("ignored"); // not focused
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(placeholder->enabled());
    field->ActivateInputField();
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(InputField::focused(), field);
    field->InsertText("Mo");
    // The line feed itself is not stored: the text stays "Mo", no second change is reported, and
    // submit comes before end.
    field->InsertText("\n"); // a single-line field submits on a line feed
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(label->text, "Mo");
    EXPECT_FALSE(placeholder->enabled());
    EXPECT_EQ(events, (std::vector<std::string>{"changed:Mo", "submit:Mo", "end:Mo"}));

    // Selecting something else ends editing.
    events.clear();
    field->ActivateInputField();
    EventSystem::current()->SetSelectedGameObject(nullptr);
    EXPECT_FALSE(field->isFocused());
    // Losing the selection ends the edit without a submit, and focusing again without typing
    // reports no change.
    EXPECT_EQ(events, (std::vector<std::string>{"end:Mo"}));

    // Read-only fields take no typing.
    field->readOnly = true;
    field->ActivateInputField();
    field->InsertText("x");
    field->Backspace();
    EXPECT_EQ(field->text(), "Mo");
}

TEST_F(InputFieldTest, CaretInsertsInTheMiddle) {
    field->SetText("ace");
    field->ActivateInputField();
    EXPECT_EQ(field->caretPosition(), 3);
    field->SetCaretPosition(1);
    field->InsertText("b");
    // Positions refer to the text as it is now: after the b it reads "abce", so 3 lies between c
    // and e.
    field->SetCaretPosition(3);
    field->InsertText("d");
    EXPECT_EQ(field->text(), "abcde");
    // A position past the end is clamped to the length, here 5.
    field->SetCaretPosition(99);
    EXPECT_EQ(field->caretPosition(), 5);
    field->contentType = InputField::ContentType::Password;
    field->SetText("abc");
    EXPECT_EQ(label->text, "***");
}

} // namespace

namespace {

// A field on a canvas with an event system, clicked through the input module.
class InputFieldClickTest : public test::UiEventTest {
protected:
    void SetUp() override {
        UiEventTest::SetUp();
        auto* rt = Panel("field", nullptr, {0, 0, 300, 50});
        field = rt->gameObject()->AddComponent<InputField>();
        label = Box("Text", rt, {}, {300, 50})->gameObject()->AddComponent<TextLabel>();
        field->textComponent = label;
    }
    // The middle of the 300 by 50 field.
    void Click() { Tap({150.f, 25.f}); }

    InputField* field = nullptr;
    TextLabel* label = nullptr;
};

TEST_F(InputFieldClickTest, AClickThatFocusesSelectsTheTextSoTypingReplacesIt) {
    struct Case {
        const char* what;
        InputField::ContentType type;
        const char* before;
        const char* typed;
        const char* after;
    };
    // With "42" selected, the refused x leaves the selection alone and the 7 then replaces both
    // digits. In "-3" the old minus is part of the selection, so the new one still counts as the
    // first character.
    const Case cases[] = {
        {"a zero in a number field", InputField::ContentType::IntegerNumber, "0", "500", "500"},
        {"a word", InputField::ContentType::Standard, "Axel", "Gill", "Gill"},
        {"a backspace clears all", InputField::ContentType::Standard, "Axel", "\b", ""},
        {"a character the field refuses keeps the selection", InputField::ContentType::IntegerNumber, "42", "x7", "7"},
        {"a minus may replace a signed number", InputField::ContentType::IntegerNumber, "-3", "-8", "-8"},
        {"an empty field", InputField::ContentType::DecimalNumber, "", "2.5", "2.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The field must lose focus first, because only a click that gives focus selects the text.
        field->DeactivateInputField();
        system->SetSelectedGameObject(nullptr);
        field->contentType = c.type;
        field->SetText(c.before);
        std::vector<std::string> changes;
        // Added after SetText, so that only changes from the typing are recorded.
        auto listening = field->onValueChanged.AddListener([&](const std::string& v) { changes.push_back(v); });
        Click();
        ASSERT_TRUE(field->isFocused());
        EXPECT_EQ(field->selectedText(), c.before);
        field->InsertText(c.typed);
        EXPECT_EQ(field->text(), c.after);
        EXPECT_EQ(label->text, c.after);
        EXPECT_FALSE(field->hasSelection());
        if (std::string(c.before) != c.after) {
            EXPECT_FALSE(changes.empty());
        }
        // The listener refers to this row's list, which ends with the loop body, so it must be
        // removed before the next row sets a text.
        field->onValueChanged.RemoveListener(listening);
    }
}

TEST_F(InputFieldClickTest, AClickOnTheFieldBeingTypedIntoKeepsWhatWasTyped) {
    field->contentType = InputField::ContentType::IntegerNumber;
    field->SetText("0");
    Click();
    field->InsertText("5");
    // Were the text selected again here, "00" would replace the 5 instead of following it.
    Click();
    field->InsertText("00");
    EXPECT_EQ(field->text(), "500");
    // Focus from code (not a click) still puts the caret at the end.
    field->DeactivateInputField();
    system->SetSelectedGameObject(nullptr);
    field->ActivateInputField();
    EXPECT_FALSE(field->hasSelection());
    field->InsertText("1");
    EXPECT_EQ(field->text(), "5001");
}

} // namespace
