// The cheat menu's variables page in the real game, driven by clicks and typing: edits staged
// per variable and collection, saved into the save store or dropped, unticked, the date editor
// and its pickers, and a value that does not read as its variable's type.
#include "engine/platform/FakeDialogs.h"
#include "engine/ui/Toggle.h"

#include "framework/CheatsSystem/Menu/GodModeVarsCheatsUISection.h"
#include "framework/CheatsSystem/Menu/StagedVariableEdits.h"
#include "framework/CheatsSystem/Menu/VariableUIElement.h"
#include "framework/SaveManager/SaveManager.h"

#include "CheatsPagesFixture.h"

#include <vector>

namespace {

using cheats_test::CheatsPagesTest;
using fw::GodModeVarsCheatsUISection;
using fw::StagedVariableEdits;
using fw::VariableUIElement;

// Follows an edited variable through three places: the row's widgets, StagedVariableEdits and the
// save store. Typing into an open row stages a text under the variable's id, saving writes the
// staged texts to the store and goes back to the collection list, and unticking or cancelling
// drops them. Open must run first because the helpers read its page pointer, and OpenRow then goes
// from the collection list to an unfolded row. Stored reads only the store, so comparing it with
// StagedValue shows whether an edit has been written yet.
constexpr const char* kUser = "User";
// A tick is 100 nanoseconds, so 8 ms is 80000 ticks.
constexpr std::int64_t kTicksPerMs = 10000;

class VariablesPageTest : public CheatsPagesTest {
protected:
    GodModeVarsCheatsUISection* Open() { return page = OpenPage<GodModeVarsCheatsUISection>("Variables"); }

    // The same content holds collection buttons or variable rows, depending on what is open or
    // filtered, so callers must know which they are getting.
    std::vector<engine::GameObject*> Items() const {
        std::vector<engine::GameObject*> out;
        engine::Transform* content = page->variablesContent.Get();
        for (int i = 0; i < content->childCount(); ++i) {
            engine::GameObject* go = content->GetChild(i)->gameObject();
            if (go->activeSelf() && !go->destroyRequested()) out.push_back(go);
        }
        return out;
    }
    // The collection button of that name (its label is its first child).
    engine::GameObject* CollectionButton(const std::string& name) const {
        // Reads the label unchecked, so this is for when the collection list is shown, not
        // variable rows.
        for (auto* go : Items())
            if (go->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text == name) return go;
        return nullptr;
    }
    // The second child is the mark for staged edits. A missing button counts as unmarked.
    static bool Marked(engine::GameObject* button) {
        return button && button->transform()->GetChild(1)->gameObject()->activeSelf();
    }
    VariableUIElement* Row(const std::string& name) const {
        // Titles carry the value, as in "Days (3)", so only the start is compared. A short name
        // such as "Da" would match whichever of "Date" and "Days" comes first.
        for (auto* go : Items())
            if (auto* row = go->GetComponent<VariableUIElement>())
                if (row->title->text.rfind(name, 0) == 0) return row;
        return nullptr;
    }
    // Opens a collection, then one of its rows.
    VariableUIElement* OpenRow(const std::string& collection, const std::string& name) {
        // -1 means the collection list is showing. If a collection is already open it is kept,
        // whatever `collection` says.
        if (page->OnCollection == -1) Click(CollectionButton(collection));
        VariableUIElement* row = Row(name);
        EXPECT_NE(row, nullptr) << name;
        // A row already unfolded is left alone, so calling this twice does not fold it.
        if (row && !(row->Panel && row->Panel->activeSelf())) Click(row->head);
        return row;
    }
    // Gives the stored value as text, for the "User" collection only; the variable must exist, as
    // the result is dereferenced unchecked.
    static std::string Stored(const char* name) {
        return fw::SaveManager::GetPersistentVariableBase(kUser, name)->Value();
    }
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

    GodModeVarsCheatsUISection* page = nullptr;
};

TEST_F(VariablesPageTest, AnEditIsStagedSavedAndReadBackFromTheSaveDocument) {
    fw::SaveManager::SetPersistentVariable(kUser, "Days", 3);
    ASSERT_NE(Open(), nullptr);
    ASSERT_NE(CollectionButton(kUser), nullptr);
    EXPECT_EQ(CollectionButton("Default"), nullptr); // the store's first collection is not listed
    EXPECT_FALSE(page->FootButtons->activeSelf());

    VariableUIElement* days = OpenRow(kUser, "Days");
    ASSERT_NE(days, nullptr);
    EXPECT_EQ(days->title->text, "Days (3)");
    EXPECT_EQ(page->returnFromCollection->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text,
              "< Return from \"User\"");
    // No Return is pressed: typing alone stages the edit and ticks the row.
    Type(days->NoBoolValue, "7");
    EXPECT_TRUE(days->selected->isOn());
    EXPECT_TRUE(page->FootButtons->activeSelf());
    EXPECT_EQ(Stored("Days"), "3"); // staged, not written
    EXPECT_EQ(StagedVariableEdits::StagedValue(days->idVariable), "7");

    const std::string id = days->idVariable; // the rows go with the save
    Click(page->save);
    EXPECT_EQ(Stored("Days"), "7");
    EXPECT_EQ(page->OnCollection, -1);
    EXPECT_FALSE(Marked(CollectionButton(kUser)));
    EXPECT_FALSE(StagedVariableEdits::Any());
    // The save document the game starts from next time holds it.
    const auto document = fw::SaveManager::ReadSaveDocument(fw::SaveManager::MakeBackup());
    ASSERT_TRUE(document);
    bool found = false;
    // Ids are compared as parsed Guids, not as text. `found` stays false if the entry is absent or
    // holds another value.
    for (const auto& entry : *document)
        if (entry.IdVariable() == *engine::Guid::Parse(id)) found = entry.value == "7";
    EXPECT_TRUE(found);
}

TEST_F(VariablesPageTest, EditsOfACollectionWaitInTheListAndAreSavedTogether) {
    ASSERT_NE(Open(), nullptr);
    Type(OpenRow(kUser, "Days")->NoBoolValue, "12");
    // The collection is still open from the line above, so OpenRow goes straight to the second
    // row.
    Type(OpenRow(kUser, "Name")->NoBoolValue, "Axel");
    Click(page->returnFromCollection);
    EXPECT_TRUE(Marked(CollectionButton(kUser)));
    EXPECT_TRUE(page->FootButtons->activeSelf());

    // Closing the menu keeps them; opening the collection shows them staged.
    VariableUIElement* days = OpenRow(kUser, "Days");
    // This row was built after the return to the list, so its tick and its 12 come from the staged
    // edits, not from the typing.
    EXPECT_TRUE(days->selected->isOn());
    EXPECT_EQ(days->NoBoolValue->text(), "12");
    // One save writes both edits, though only the row of "Days" was opened again.
    Click(page->save);
    EXPECT_EQ(Stored("Days"), "12");
    EXPECT_EQ(Stored("Name"), "Axel");
    EXPECT_FALSE(page->FootButtons->activeSelf());
}

TEST_F(VariablesPageTest, UntickingOrCancellingDropsTheEdit) {
    ASSERT_NE(Open(), nullptr);
    VariableUIElement* days = OpenRow(kUser, "Days");
    Type(days->NoBoolValue, "40");
    // Typing ticked the row, so this click unticks it and drops the 40.
    Click(days->selected);
    EXPECT_FALSE(days->selected->isOn());
    EXPECT_FALSE(days->selected->interactable());
    EXPECT_EQ(days->NoBoolValue->text(), "0"); // the saved value again, not staged anew
    EXPECT_FALSE(StagedVariableEdits::Any());
    Click(page->returnFromCollection);
    EXPECT_FALSE(Marked(CollectionButton(kUser)));

    // Cancel with the collection open goes back to the list, and the return button says so.
    Type(OpenRow(kUser, "Name")->NoBoolValue, "Gill");
    // The edit of "Name" is dropped without reaching the store, which still gives an empty text at
    // the end.
    Click(page->cancel);
    EXPECT_EQ(page->OnCollection, -1);
    EXPECT_FALSE(page->returnFromCollection->interactable());
    EXPECT_FALSE(Marked(CollectionButton(kUser)));
    EXPECT_FALSE(StagedVariableEdits::Any());
    EXPECT_EQ(Stored("Name"), "");
}

TEST_F(VariablesPageTest, TheDateEditorStagesItsPartsAndThePickersAnswers) {
    fw::SaveManager::SetPersistentVariable(kUser, "Date",
                                           *engine::DateTime::TryCreate(2026, 3, 4, 5, 6, 7, 8 * kTicksPerMs));
    ASSERT_NE(Open(), nullptr);
    VariableUIElement* date = OpenRow(kUser, "Date");
    ASSERT_NE(date, nullptr);
    EXPECT_TRUE(Shown(date->dateButton.Get()));
    // Date and time parts are shown without leading zeros: 5:06 in the morning reads "5:6".
    EXPECT_EQ(date->dateText->text, "2026-3-4");
    EXPECT_EQ(date->timeText->text, "5:6");
    EXPECT_EQ(date->seconds->text(), "7");
    EXPECT_EQ(date->milliseconds->text(), "8");

    Type(date->seconds, "9");
    // Only the seconds were typed; the other parts are carried over from the saved date.
    // Milliseconds alone are padded, so 8 becomes ".008".
    EXPECT_EQ(StagedVariableEdits::StagedValue(date->idVariable), "2026-3-4 5:6:9.008");

    Click(date->dateButton);
    ASSERT_FALSE(fakes().dialogs->pickers.empty());
    EXPECT_TRUE(fakes().dialogs->pickers.back().date);
    // Only the date is taken from this answer. Its midnight must not replace the 5:6:9.008 already
    // staged.
    fakes().dialogs->AnswerPicker(*engine::DateTime::TryCreate(2024, 2, 29));
    Click(date->timeButton);
    // Likewise only 23:45 is taken here, and the first of January 2000 is ignored.
    fakes().dialogs->AnswerPicker(*engine::DateTime::TryCreate(2000, 1, 1, 23, 45));
    EXPECT_EQ(StagedVariableEdits::StagedValue(date->idVariable), "2024-2-29 23:45:9.008");

    Click(page->save);
    const engine::DateTime saved = fw::SaveManager::GetPersistentVariable<engine::DateTime>(kUser, "Date", {});
    // Compared as a date, so the staged text must read back exactly, milliseconds included.
    EXPECT_EQ(saved, *engine::DateTime::TryCreate(2024, 2, 29, 23, 45, 9, 8 * kTicksPerMs));
}

TEST_F(VariablesPageTest, AValueThatDoesNotReadAsItsTypeIsNotSaved) {
    ASSERT_NE(Open(), nullptr);
    VariableUIElement* days = OpenRow(kUser, "Days");
    // A lone minus can begin a number but is not one, so it can be staged yet cannot be saved as
    // an int.
    Type(days->NoBoolValue, "-");
    // Copied before the save so that the staged edit can be looked up without the row.
    const std::string id = days->idVariable;
    Click(page->save);
    EXPECT_EQ(Stored("Days"), "0");
    EXPECT_EQ(ResultLine(), "Cheat Result: Not saved, not a value of its type: User:Days");
    EXPECT_EQ(StagedVariableEdits::StagedValue(id), "-"); // still there to mend
}

TEST_F(VariablesPageTest, TheFilterSearchesEveryCollectionOrTheOpenOne) {
    ASSERT_NE(Open(), nullptr);
    Type(page->filterText, "a");
    std::vector<std::string> titles;
    // Every item is taken to be a variable row, which holds because a search replaces the
    // collection buttons with matches.
    for (auto* go : Items()) titles.push_back(go->GetComponent<VariableUIElement>()->title->text);
    // Across collections each title gains its collection's name, as in "User:Days (0)"; the date's
    // title shows no value.
    EXPECT_EQ(titles, (std::vector<std::string>{"User:Name ()", "User:Date", "User:Days (0)"}));
    EXPECT_TRUE(Shown(page->filterClear.Get()));
    Click(page->filterClear);
    EXPECT_NE(CollectionButton(kUser), nullptr);
    EXPECT_FALSE(Shown(page->filterClear.Get()));

    Click(CollectionButton(kUser));
    // With a collection open the search stays inside it and titles lose the prefix. "Da" keeps
    // "Date" and "Days" and drops "Name".
    Type(page->filterText, "Da");
    titles.clear();
    for (auto* go : Items()) titles.push_back(go->GetComponent<VariableUIElement>()->title->text);
    EXPECT_EQ(titles, (std::vector<std::string>{"Date", "Days (0)"}));
}

} // namespace
