// The variables page's staged edits: kept per variable and collection, replaced, dropped one
// by one, per collection or all, and written into the save store only when they read as the
// variable's type.
#include "framework/CheatsSystem/Menu/StagedVariableEdits.h"
#include "framework/SaveManager/SaveTestSupport.h"

#include <gtest/gtest.h>

namespace {

using fw::StagedVariableEdits;
using savetest::kDate;
using savetest::kDays;
using savetest::kInt;
using savetest::kName;

// The staged edits are static and outlive a test, so they are dropped both before and after each
// one. Otherwise the lists and counts would include edits left by an earlier test.
class StagedVariableEditsTest : public savetest::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        StagedVariableEdits::DropAll();
    }
    void TearDown() override { StagedVariableEdits::DropAll(); }
};

TEST_F(StagedVariableEditsTest, KeepsOneTextPerVariableGroupedByCollection) {
    int changes = 0;
    auto watch = StagedVariableEdits::OnChanged.Subscribe([&] { ++changes; });
    StagedVariableEdits::Stage("User", kDays, "4");
    StagedVariableEdits::Stage("Numbers", kInt, "8");
    StagedVariableEdits::Stage("User", kDays, "5"); // replaces
    StagedVariableEdits::Stage("User", kName, "Axel");
    // In the order of first staging: giving Days a second text changes the text but not its place.
    EXPECT_EQ(StagedVariableEdits::variablesToSaveID, (std::vector<std::string>{kDays, kInt, kName}));
    EXPECT_EQ(StagedVariableEdits::StagedValue(kDays), "5");
    EXPECT_EQ(StagedVariableEdits::CollectionIds("User"), (std::vector<std::string>{kDays, kName}));
    // Four calls to Stage, of which the second one for Days raises no event.
    EXPECT_EQ(changes, 3); // a replaced text stages nothing new

    StagedVariableEdits::Unstage(kInt);
    EXPECT_FALSE(StagedVariableEdits::HasCollection("Numbers")); // its only one
    StagedVariableEdits::DropCollection("User");
    EXPECT_FALSE(StagedVariableEdits::Any());
    // The lists are checked too, as an emptied collection must not leave its name behind.
    EXPECT_TRUE(StagedVariableEdits::collectionID.empty());
    EXPECT_TRUE(StagedVariableEdits::collectionVarsToSave.empty());
}

TEST_F(StagedVariableEditsTest, SavesOnlyTextsThatReadAsTheirType) {
    struct Case {
        const char* id;
        const char* collection;
        const char* text;
        bool saved;
        const char* stored; // when saved
    };
    // An empty text is a valid name but a lone minus sign is no number. 29 February 2024 exists,
    // and its short form is stored padded to two digits and a seven-digit fraction; 30 February is
    // refused.
    const Case cases[] = {
        {kInt, "Numbers", "7", true, "7"},
        {kInt, "Numbers", "-", false, nullptr},
        {kInt, "Numbers", "1.5", false, nullptr},
        {kName, "User", "", true, ""},
        {kDate, "Numbers", "2024-2-29 23:45:9.008", true, "2024-02-29 23:45:09.0080000"},
        {kDate, "Numbers", "2024-2-30 1:00:0.000", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.text);
        // Read anew for each case, because a saved value stays: after the first case IntVar is 7,
        // and the refused texts must leave it at 7.
        const std::string before = Var(c.id).Value();
        StagedVariableEdits::Stage(c.collection, c.id, c.text);
        // SaveAll returns what it could not write, so an empty result means the text was accepted.
        const auto refused = StagedVariableEdits::SaveAll();
        EXPECT_EQ(refused.empty(), c.saved);
        EXPECT_EQ(Var(c.id).Value(), c.saved ? std::string(c.stored) : before);
        EXPECT_EQ(StagedVariableEdits::Any(), !c.saved); // a refused text stays to be mended
        StagedVariableEdits::DropAll();
    }
}

TEST_F(StagedVariableEditsTest, SavingACollectionLeavesTheOthersStaged) {
    StagedVariableEdits::Stage("User", kDays, "9");
    StagedVariableEdits::Stage("Numbers", kInt, "11");
    EXPECT_TRUE(StagedVariableEdits::SaveCollection("User").empty());
    EXPECT_EQ(Var(kDays).Value(), "9");
    // Still its default of 3: the staged 11 has not reached the store.
    EXPECT_EQ(Var(kInt).Value(), "3");
    // Saving takes the written edits off the lists, and the collection with them, while IntVar
    // stays staged under "Numbers".
    EXPECT_EQ(StagedVariableEdits::variablesToSaveID, (std::vector<std::string>{kInt}));
    EXPECT_EQ(StagedVariableEdits::collectionID, (std::vector<std::string>{"Numbers"}));
}

} // namespace
