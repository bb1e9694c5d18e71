/*
 * Checks the store of variable definitions: how variables are found, filtered, searched and
 * reloaded, and what happens when definitions are missing, repeated or lack a valid identifier.
 * The store starts itself on the first lookup, so a test must choose its assets folder before that
 * or restart the collection afterwards. Definitions supply names, types and defaults, while the
 * saved document holds just the values written over them. Global variables sit beside this, held
 * by name and type in memory and left out of the document.
 */
#include "engine/core/Log.h"

#include "framework/SaveManager/Collection.h"

#include "SaveTestSupport.h"

#include <gtest/gtest.h>

using fw::SaveManager;
using namespace savetest;

namespace {

class VariableStoreTest : public SaveTest {};

TEST_F(VariableStoreTest, ValueReadsDefaultUntilWrittenThenTheWrittenText) {
    auto& v = Var(kInt);
    EXPECT_EQ(v.Value(), "3");
    EXPECT_FALSE(v.saved());
    int changes = 0;
    auto sub = v.ChangeVariableEvent.Subscribe([&] { ++changes; });
    v.SetValueText("not a number"); // the untyped path checks nothing
    EXPECT_EQ(v.Value(), "not a number");
    EXPECT_TRUE(v.saved());
    EXPECT_EQ(changes, 1);
    v.SetValueText(std::nullopt); // a null text reads as the default again
    EXPECT_EQ(v.Value(), "3");
    EXPECT_FALSE(v.saved());
    // Clearing the value raises the event as well, so listeners hear of a return to the default.
    EXPECT_EQ(changes, 2);
}

TEST_F(VariableStoreTest, LookupsByGuidPathAndIdentifierText) {
    EXPECT_FALSE(SaveManager::Initialized());
    auto* byPair = SaveManager::GetPersistentVariableBase("Numbers", "IntVar");
    // The lookup itself started the store; no explicit Initialize is needed before a read.
    EXPECT_TRUE(SaveManager::Initialized());
    ASSERT_NE(byPair, nullptr);
    EXPECT_EQ(byPair, SaveManager::GetPersistentVariableBase(Id(kInt)));
    EXPECT_EQ(byPair, SaveManager::GetPersistentVariableBase("Numbers:IntVar"));
    // Text with a colon is split into collection and name; text without one is taken as an
    // identifier, so both forms can share one overload.
    EXPECT_EQ(byPair, SaveManager::GetPersistentVariableBase(kInt));
    EXPECT_EQ(byPair->FullPath(), "Numbers:IntVar");
    ASSERT_NE(byPair->GetCollection(), nullptr);
    EXPECT_EQ(byPair->GetCollection()->nameCollection, "Numbers");

    EXPECT_EQ(SaveManager::GetPersistentVariableBase("Numbers:Nope"), nullptr);
    EXPECT_EQ(SaveManager::GetPersistentVariableBase("Nope:IntVar"), nullptr);
    EXPECT_EQ(SaveManager::GetPersistentVariableBase("Numbers:"), nullptr);
    EXPECT_EQ(SaveManager::GetPersistentVariableBase("IntVar"), nullptr); // taken as an identifier text
    EXPECT_EQ(SaveManager::GetPersistentVariableBase(engine::Guid::NewGuid()), nullptr);
    EXPECT_TRUE(SaveManager::ExistPersistentVariable("Stats", "Score"));
    EXPECT_FALSE(SaveManager::ExistPersistentVariable("Stats:Nope"));
    EXPECT_TRUE(SaveManager::ExistCollection("Empty"));
    EXPECT_FALSE(SaveManager::ExistCollection("Nope"));
    // An unknown name gives the empty identifier, where the lookups above give a null pointer.
    EXPECT_EQ(SaveManager::SaveScritableFile()->GetVariableID("Stats", "Nope"), engine::Guid::Empty());
}

TEST_F(VariableStoreTest, FirstDefinitionOfAGuidWinsAndOrphansAreReachableByGuidOnly) {
    auto* v = SaveManager::GetPersistentVariableBase(Id(kInt));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->nameVariable, "IntVar");
    // The collection already lists the GUID, so the copy is not added under its name.
    EXPECT_EQ(SaveManager::GetPersistentVariableBase("Numbers", "IntVarCopy"), nullptr);
    auto* numbers = SaveManager::SaveScritableFile()->Collections.GetCollection("Numbers");
    ASSERT_NE(numbers, nullptr);
    // The repeated definition must not add a second reference to the collection's list, which
    // would make the variable appear twice.
    EXPECT_EQ(std::count(numbers->Vars.begin(), numbers->Vars.end(), Id(kInt)), 1);

    auto* orphan = SaveManager::GetPersistentVariableBase(*engine::Guid::Parse("50000000-0000-4000-8000-000000000001"));
    ASSERT_NE(orphan, nullptr);
    // The orphan's definition loads although its collection does not exist, so code that walks
    // from a variable to its collection must expect null.
    EXPECT_EQ(orphan->GetCollection(), nullptr);
    EXPECT_EQ(SaveManager::GetPersistentVariableBase("Nowhere", "Orphan"), nullptr);
}

TEST_F(VariableStoreTest, OwnerFiltersAndEditableRule) {
    auto* file = SaveManager::SaveScritableFile();
    SaveManager::Initialize();
    file = SaveManager::SaveScritableFile();
    auto system = file->VariablesFromOwner(fw::VarOwner::System);
    ASSERT_EQ(system.size(), 1u);
    EXPECT_EQ(system[0]->nameVariable, "Boot");
    // The two owner queries must agree: the identifier list names the same variable as the pointer
    // list.
    EXPECT_EQ(file->VariablesIDFromOwner(fw::VarOwner::System).at(0), system[0]->IdVariable());

    struct Case {
        const char* collection;
        bool editable;
    };
    for (const Case& c : {Case{"User", true}, Case{"Empty", true}, Case{"System", false}, Case{"ToDelete", false}}) {
        auto* col = file->Collections.GetCollection(c.collection);
        ASSERT_NE(col, nullptr) << c.collection;
        EXPECT_EQ(col->IsEditable(), c.editable) << c.collection;
    }
}

TEST_F(VariableStoreTest, SearchByPathOrPattern) {
    using V = std::vector<std::string>;
    // atStart asks for names that begin with the text; without it the text may stand anywhere in
    // them.
    struct Case {
        const char* key;
        bool atStart;
        V expected;
    };
    // Matching ignores case, and a colon separates collection from name. With user:a the names
    // Name, Date and Days all contain an a but none begins with one, so atStart empties the
    // result. A key with two colons matches nothing.
    const Case cases[] = {
        {"user:", false, V{"User:Name", "User:Date", "User:Days"}},
        {"USER:na", true, V{"User:Name"}},
        {"user:a", true, V{}},
        {"user:a", false, V{"User:Name", "User:Date", "User:Days"}},
        // "se" matches the collection User, and SeenCount elsewhere.
        {"se", false, V{"User:Name", "User:Date", "User:Days", "Stats:SeenCount"}},
        {"se", true, V{"Stats:SeenCount"}},
        {"a:b:c", false, V{}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaveManager::GetPersistentVariableMatchWith(c.key, c.atStart), c.expected) << c.key;
    // The type narrows the same search: of the three User variables, Days is the one tagged as an
    // int.
    EXPECT_EQ(SaveManager::GetPersistentVariableMatchWith("user:", false, std::type_index(typeid(int))),
              V{"User:Days"});
}

TEST_F(VariableStoreTest, AllVariablesKeysByType) {
    auto keys = SaveManager::GetAllVariablesKeys(std::type_index(typeid(bool)));
    ASSERT_EQ(keys.size(), 2u);
    // A pair holds the full path first and the identifier text second, in the order of the
    // definitions' collections.
    EXPECT_EQ(keys[0].first, "Numbers:BoolVar");
    EXPECT_EQ(keys[0].second, kBool);
    EXPECT_EQ(keys[1].first, "System:Boot");
    // Text covers both the String and the record tag.
    EXPECT_EQ(SaveManager::GetAllVariablesKeys(std::type_index(typeid(std::string))).size(), 3u);
}

TEST_F(VariableStoreTest, DatesAndNumbersUseTheGameCulture) {
    auto& date = Var(kDate);
    date.SetValue(engine::DateTime(2024, 3, 5, 14, 7, 9));
    // The text keeps seven fractional digits, the resolution of a 100-nanosecond tick, so no part
    // of a date is lost.
    EXPECT_EQ(date.Value(), "2024-03-05 14:07:09.0000000");
    Var(kFloat).SetValueText("0.5");
    EXPECT_EQ(Var(kFloat).GetValue<float>(), 0.5f);
    Var(kDouble).SetValue(1234.5);
    // Numbers use a point and no grouping sign, so the text does not change with the player's
    // locale.
    EXPECT_EQ(Var(kDouble).Value(), "1234.5");
}

TEST_F(VariableStoreTest, GlobalVariablesAreTypedAndNeverSaved) {
    SaveManager::SetGlobalVar("count", 4);
    // The literal is held as a std::string, which is why the typed read below can ask for that
    // type.
    SaveManager::SetGlobalVar("who", "Ana");
    EXPECT_EQ(SaveManager::GetGlobalVar("count", 0), 4);
    EXPECT_EQ(SaveManager::GetGlobalVar<std::string>("who", ""), "Ana");
    EXPECT_EQ(SaveManager::GetGlobalVar("missing", 9), 9);
    // The requested type must match the held one exactly. An int read as a double throws instead
    // of converting.
    EXPECT_THROW(SaveManager::GetGlobalVar("count", 1.0), std::bad_any_cast);
    EXPECT_EQ(SaveManager::GetStringGlobalVar("count"), "4");
    EXPECT_EQ(SaveManager::GetStringGlobalVar("missing"), std::nullopt);
    EXPECT_EQ(SaveManager::GetGlobalType("count"), std::type_index(typeid(int)));
    EXPECT_TRUE(SaveManager::ExistVar("who"));
    EXPECT_FALSE(SaveManager::ExistVar("Who"));
    // Setting a name again replaces its type too, so a read as double now succeeds.
    SaveManager::SetGlobalVar("count", 5.5);
    EXPECT_EQ(SaveManager::GetGlobalVar("count", 0.0), 5.5);
    EXPECT_EQ(SaveManager::MakeBackup(), "[]");
}

TEST_F(VariableStoreTest, MissingDefinitionsAreReportedAndTheStoreStaysUsable) {
    // The folder must change before the first lookup, because that lookup loads the definitions.
    UseAssets("no-such-folder");
    engine::LogCapture log;
    EXPECT_EQ(SaveManager::GetPersistentVariableBase(Id(kInt)), nullptr);
    EXPECT_TRUE(log.Contains("SaveManager/CollectionsNew"));
    // With no definition to supply a default, the caller's 11 is returned and the store goes on
    // working.
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>(kInt, 11), 11);
}

TEST_F(VariableStoreTest, RestartReloadsDefinitionsAndKeepsSavedValues) {
    Var(kInt).SetValue(8);
    // Restarting loads values from the document, so the change is written first instead of being
    // left to the timer.
    SaveManager::Serialize();
    SaveManager::RestartCollection();
    EXPECT_EQ(Var(kInt).GetValue<int>(), 8);
}

} // namespace

namespace {

// Such a definition can be found and read, but a saved entry would have no valid identifier to
// load it by. The write is therefore dropped with a message, the default of 1 stays, and the
// document remains empty.
TEST_F(VariableStoreTest, DefinitionWithoutAValidGuidIsNeverStored) {
    auto* v = SaveManager::GetPersistentVariableBase("not-a-guid");
    ASSERT_NE(v, nullptr);
    engine::LogCapture log;
    v->SetValue(5);
    EXPECT_TRUE(log.Contains("without a valid identifier"));
    EXPECT_EQ(v->Value(), "1");
    EXPECT_EQ(SaveManager::MakeBackup(), "[]");
}

} // namespace

namespace {

TEST_F(VariableStoreTest, PackagedDefinitionsHoldTheDemoPlayer) {
    engine::Resources::SetAssetsRoot("");
    auto file = SaveManager::GetSaveFileDefinition();
    ASSERT_NE(file, nullptr);
    // The restart makes the store load its definitions from the root set above.
    SaveManager::RestartCollection();
    struct Case {
        const char* path;
        const char* id;
        fw::TypeData type;
    };
    // Saved documents refer to variables by identifier, so these must stay fixed: a changed one
    // would cut existing saves off from their values.
    for (const Case& c : {Case{"User:Name", kName, fw::TypeData::String},
                          Case{"User:Date", "2b193a9e-4e8b-48db-afc0-2e3c5e04a768", fw::TypeData::DateTime},
                          Case{"User:Days", kDays, fw::TypeData::Int}}) {
        auto* v = SaveManager::GetPersistentVariableBase(c.path);
        ASSERT_NE(v, nullptr) << c.path;
        EXPECT_EQ(v->idVariable, c.id);
        EXPECT_EQ(v->idType, c.type);
    }
    EXPECT_TRUE(SaveManager::SaveScritableFile()->Collections.GetCollection("User")->IsEditable());
}

} // namespace
