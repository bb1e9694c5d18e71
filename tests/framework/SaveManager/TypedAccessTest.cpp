/*
 * Checks typed reads and writes on top of a store that keeps each value as text beside a type tag.
 * A write turns the C++ value into text and a read parses it back; where the value's type and the
 * tag differ, the write converts with a warning, is refused, or is ignored, depending on the types
 * and the entry point. Handles bound to an identifier and the defaults built for new definitions
 * go through the same text forms.
 */
#include "engine/core/Log.h"

#include "framework/SaveManager/FormatException.h"
#include "framework/SaveManager/NewVariableInfo.h"
#include "framework/SaveManager/OverflowException.h"
#include "framework/SaveManager/PersistentVariable.h"
#include "framework/SaveManager/genericClass.h"

#include "SaveTestSupport.h"

#include <gtest/gtest.h>

using fw::SaveManager;
using namespace savetest;

namespace typedtest {
// A small record for the JSON path. Its member defaults make Pet{} the zero value that an empty
// text reads as, and the defaulted comparison lets a test compare whole records.
struct Pet {
    int age = 0;
    std::string name;
    friend bool operator==(const Pet&, const Pet&) = default;
};
// Lists the fields that go into the JSON text, in this order, so a Pet is written with age before
// name.
MIRELOT_JSON_RECORD(Pet, age, name)
} // namespace typedtest

namespace {

using typedtest::Pet;

class TypedAccessTest : public SaveTest {};

TEST_F(TypedAccessTest, EveryTypeTagRoundTripsThroughTheDocument) {
    const engine::DateTime when(2025, 12, 24, 18, 30, 5, 250);
    const Pet pet{3, "Axo \"the\" lotl"};
    // The smallest int is spelled as a subtraction because 2147483648 does not fit an int;
    // negating that literal would give a wider type and pick another conversion.
    SaveManager::SetPersistentVariable(Id(kInt), -2147483647 - 1);
    SaveManager::SetPersistentVariable(Id(kFloat), 0.1f);
    SaveManager::SetPersistentVariable(Id(kString), std::string("ünï \"q\"\n"));
    SaveManager::SetPersistentVariable(Id(kBool), false);
    SaveManager::SetPersistentVariable(Id(kDate), when);
    // Neither 0.1f nor a third has an exact short decimal, so the comparisons below hold only if
    // the text carries enough digits.
    SaveManager::SetPersistentVariable(Id(kDouble), 1.0 / 3.0);
    SaveManager::SetPersistentVariable(Id(kRecord), pet);
    SaveManager::Serialize();
    // Reloading makes the reads below come from the document's text and not from values still in
    // memory.
    SaveManager::RestartCollection();
    EXPECT_EQ(SaveManager::GetPersistentVariable(Id(kInt), 0), -2147483647 - 1);
    EXPECT_EQ(SaveManager::GetPersistentVariable(Id(kFloat), 0.0f), 0.1f);
    EXPECT_EQ(SaveManager::GetPersistentVariable<std::string>(Id(kString), ""), "ünï \"q\"\n");
    EXPECT_EQ(SaveManager::GetPersistentVariable(Id(kBool), true), false);
    EXPECT_EQ(SaveManager::GetPersistentVariable(Id(kDate), engine::DateTime()), when);
    EXPECT_EQ(SaveManager::GetPersistentVariable(Id(kDouble), 0.0), 1.0 / 3.0);
    EXPECT_EQ(SaveManager::GetPersistentVariable(Id(kRecord), Pet{}), pet);
    EXPECT_EQ(Var(kBool).Value(), "False");
    EXPECT_EQ(Var(kRecord).Value(), "{\"age\":3,\"name\":\"Axo \\\"the\\\" lotl\"}");
}

TEST_F(TypedAccessTest, DefaultsAndTheDefFlag) {
    bool def = false;
    // A read tries the written value, then the definition's default, then the caller's. The flag
    // is set for both kinds of default: here 3 wins over 99, and an unknown path gives 99.
    EXPECT_EQ(SaveManager::GetPersistentVariable("Numbers", "IntVar", def, 99), 3); // the definition's own default
    EXPECT_TRUE(def);
    EXPECT_EQ(SaveManager::GetPersistentVariable("Numbers:Nope", def, 99), 99);
    EXPECT_TRUE(def);
    SaveManager::SetPersistentVariable("Numbers:IntVar", 4);
    EXPECT_EQ(SaveManager::GetPersistentVariable(kInt, def, 99), 4);
    EXPECT_FALSE(def);
    EXPECT_EQ(Var(kRecord).GetValue<Pet>(), Pet{}); // empty text: the zero value
    EXPECT_EQ(Var(kDouble).GetDefaultValue<double>(), 9.0);
}

TEST_F(TypedAccessTest, HandleReadsTheDefinitionAndIgnoresUndefinedGuids) {
    fw::PersistentVariable<int> defined(kInt, "Numbers", "IntVar", 7);
    // The definition's default of 3 takes precedence over the 7 given to the handle, which serves
    // only when the identifier has no definition.
    EXPECT_EQ(defined.Value(), 3);
    defined.SetValue(12);
    EXPECT_EQ(defined.Value(), 12);
    EXPECT_EQ(defined.ToString(), "12");
    EXPECT_EQ(defined.Body(), &Var(kInt));
    EXPECT_TRUE(defined.Equals(12));
    // Equality depends on the type as well: the text 12 does not equal the int 12.
    EXPECT_FALSE(defined.Equals(std::string("12")));
    // The two handles share an identifier but no name or default, so the identifier alone decides
    // equality.
    fw::PersistentVariable<int> same(kInt, "x", "y", 0);
    EXPECT_TRUE(defined == same);

    fw::PersistentVariable<int> undefined("99999999-0000-4000-8000-000000000000", "Numbers", "Ghost", 7);
    EXPECT_EQ(undefined.Value(), 7);
    // A write through an undefined identifier is dropped. The single entry counted at the end is
    // the earlier write to the defined variable.
    undefined.SetValue(1);
    EXPECT_EQ(undefined.Value(), 7);
    EXPECT_EQ(undefined.Body(), nullptr);
    EXPECT_EQ(SaveManager::SaveScritableFile()->UserValuesCollection.size(), 1u);
}

TEST_F(TypedAccessTest, MismatchedTagsConvertWithAWarning) {
    // One row writes a value whose type does not fit the variable's tag, then checks the stored
    // text and the logged message.
    struct Case {
        const char* id;
        std::function<void(fw::VariableBase&)> write;
        const char* stored; // nullptr: unchanged
        const char* log;
    };
    // Where a conversion exists the result is stored with a warning: 2.5 becomes 2 and 3.5 becomes
    // 4. The last three rows have no conversion, so the variable stays unsaved and the log reports
    // an invalid cast.
    const Case cases[] = {
        {kFloat, [](fw::VariableBase& v) { v.SetValue(5); }, "5", "The type dont match in FloatVar"},
        {kInt, [](fw::VariableBase& v) { v.SetValue(2.5); }, "2", "The type dont match in IntVar"}, // half to even
        {kInt, [](fw::VariableBase& v) { v.SetValue(3.5f); }, "4", "The type dont match in IntVar"},
        {kInt, [](fw::VariableBase& v) { v.SetValue(std::string("12")); }, "12", "The type dont match"},
        {kInt, [](fw::VariableBase& v) { v.SetValue(true); }, "1", "The type dont match"},
        {kString, [](fw::VariableBase& v) { v.SetValue(true); }, "True", "The type dont match in StrVar"},
        {kBool, [](fw::VariableBase& v) { v.SetValue(0); }, "False", "The type dont match"},
        {kDate, [](fw::VariableBase& v) { v.SetValue("2024-03-05 14:07:09"); }, "2024-03-05 14:07:09.0000000",
         "The type dont match"},
        {kRecord, [](fw::VariableBase& v) { v.SetValue(5); }, "5", "The type dont match"},
        {kInt, [](fw::VariableBase& v) { v.SetValue(engine::DateTime(2024, 1, 1)); }, nullptr,
         "Invalid Cast in IntVar!!!"},
        {kDate, [](fw::VariableBase& v) { v.SetValue(1.5); }, nullptr, "Invalid Cast in DateVar!!!"},
        {kBool, [](fw::VariableBase& v) { v.SetValue(Pet{}); }, nullptr, "Invalid Cast in BoolVar!!!"},
    };
    for (const Case& c : cases) {
        auto& v = Var(c.id);
        // Several rows share a variable, so the earlier value is cleared first; otherwise a
        // refused write would still find the variable saved. The log capture starts afterwards and
        // sees the write alone.
        v.SetValueText(std::nullopt);
        engine::LogCapture log;
        c.write(v);
        if (c.stored) {
            EXPECT_EQ(v.Value(), c.stored) << c.log;
        } else {
            EXPECT_FALSE(v.saved()) << c.log;
        }
        EXPECT_TRUE(log.Contains(c.log)) << c.log;
    }
}

TEST_F(TypedAccessTest, TextsThatDoNotConvertAreErrorsForTheCaller) {
    EXPECT_THROW(Var(kInt).SetValue(std::string("abc")), fw::FormatException);
    // 1e12 is far above the int limit of 2147483647, so it is an overflow and not a format error.
    EXPECT_THROW(Var(kInt).SetValue(1e12), fw::OverflowException);
    // The untyped setter accepts the text without a check, so the error appears when a typed read
    // parses it.
    Var(kInt).SetValueText("abc");
    EXPECT_THROW(Var(kInt).GetValue<int>(), fw::FormatException);
    Var(kRecord).SetValueText("{broken");
    EXPECT_THROW(Var(kRecord).GetValue<Pet>(), fw::FormatException);
}

TEST_F(TypedAccessTest, FamilyRuleIgnoresRecordsOnSimpleTagsAndTheReverse) {
    engine::LogCapture log;
    SaveManager::SetPersistentVariable(Id(kInt), Pet{1, "a"});
    // Writing 5 straight to this variable converts it with a warning, as the table of mismatches
    // shows. Through SaveManager the same write is ignored and logs nothing.
    SaveManager::SetPersistentVariable(Id(kRecord), 5);
    SaveManager::SetPersistentVariable(engine::Guid::Empty(), 5);
    EXPECT_FALSE(Var(kInt).saved());
    EXPECT_FALSE(Var(kRecord).saved());
    EXPECT_TRUE(log.Lines().empty());
    // Within the simple family a mismatch converts.
    SaveManager::SetPersistentVariable("Numbers", "FloatVar", 2);
    EXPECT_EQ(Var(kFloat).Value(), "2");
}

TEST_F(TypedAccessTest, NewVariableInfoDefaults) {
    const auto id = engine::Guid::NewGuid();
    fw::NewVariableInfo<int> i("C", "V", 5, "d", id);
    EXPECT_EQ(i.typeData, fw::TypeData::Int);
    EXPECT_EQ(i.defValueString, "5");
    // A record type has no tag of its own and gets Null, with its JSON text as the default. A
    // genericClass also gets Null but supplies its text unchanged.
    fw::NewVariableInfo<Pet> p("C", "V", Pet{2, "x"}, "d", id);
    EXPECT_EQ(p.typeData, fw::TypeData::Null);
    EXPECT_EQ(p.defValueString, "{\"age\":2,\"name\":\"x\"}");
    fw::NewVariableInfo<fw::genericClass> g("C", "V", fw::genericClass("free text"), "d", id);
    EXPECT_EQ(g.typeData, fw::TypeData::Null);
    EXPECT_EQ(g.defValueString, "free text");
}

} // namespace
