/*
 * Checks operations that change stored variables, given as records of variable id, operand text
 * and operation. The same path is tested at three levels: one record applied to one variable, a
 * list of records looked up by id, and that list read from JSON. A refused operation returns false
 * and leaves the stored text as it was, while the other records of a list are still applied.
 * Values are compared as text, and the expected results rest on the defaults of the test
 * variables.
 */
#include "engine/core/Log.h"

#include "SaveTestSupport.h"

#include <gtest/gtest.h>

using fw::OperationOnVariable;
using fw::SaveManager;
using fw::VarOperations;
using namespace savetest;

namespace {

class RemoteOperationsTest : public SaveTest {};

TEST_F(RemoteOperationsTest, OperationByTypeValueAndOperand) {
    struct Case {
        VarOperations op;
        const char* id;
        const char* start; // nullptr: never written
        const char* operand;
        // The expected return value. It tells whether the operation was accepted, not whether the
        // text changed.
        bool ok;
        const char* expected; // the text afterwards
        // A piece of text that must be in the log. Empty means the log is not checked, not that it
        // must be silent.
        const char* log;
    };
    // Two numbers outside the enum behave differently: 9 is accepted and changes nothing, while -2
    // is refused as invalid.
    const auto bad = static_cast<VarOperations>(9);
    const auto below = static_cast<VarOperations>(-2);
    // An Int result loses its fraction: 3 + 2.5 is stored as 5 and 7 / 2 as 3. The remainder takes
    // the sign of the left side, so -7 by 3 gives -1. `Floor` takes the root whose degree is the
    // operand: 9 with 2 and 27 with 3 both give 3. `Assign` stores the text unchecked, even on an
    // Int. Range is checked by type: 1e38 * 10 fits a double but not a float, and 3e9 is above
    // 2147483647.
    const Case cases[] = {
        {VarOperations::Addition, kInt, "3", "2.5", true, "5", ""},
        {VarOperations::Addition, kFloat, "3", "2.5", true, "5.5", ""},
        {VarOperations::Addition, kDouble, "3", "2.5", true, "5.5", ""},
        {VarOperations::Subtraction, kInt, "3", "5", true, "-2", ""},
        {VarOperations::Multiplication, kDouble, "1.5", "2", true, "3", ""},
        {VarOperations::Division, kInt, "7", "2", true, "3", ""},
        {VarOperations::Division, kDouble, "7", "2", true, "3.5", ""},
        {VarOperations::Modulus, kInt, "-7", "3", true, "-1", ""},
        {VarOperations::Modulus, kDouble, "7.5", "2", true, "1.5", ""},
        {VarOperations::Exponentiation, kInt, "3", "2", true, "9", ""},
        {VarOperations::Floor, kDouble, "9", "2", true, "3", ""},
        {VarOperations::Floor, kInt, "27", "3", true, "3", ""},
        {bad, kInt, "4", "1", true, "4", ""},
        {VarOperations::Negation, kInt, "5", "", true, "-5", ""},
        {VarOperations::Negation, kFloat, "1.5", "", true, "-1.5", ""},
        {VarOperations::Negation, kBool, "True", "", true, "False", ""},
        {VarOperations::Negation, kBool, nullptr, "", true, "False", ""}, // the default True
        {VarOperations::Reset, kInt, "abc", "", true, "3", ""},
        {VarOperations::Assign, kInt, "3", "not checked", true, "not checked", ""},
        {VarOperations::Assign, kDate, nullptr, "2020-01-01", true, "2020-01-01", ""},
        // Refused: nothing is stored.
        {VarOperations::Division, kInt, "7", "0", false, "7", "division by zero"},
        {VarOperations::Division, kDouble, "0", "0", false, "0", "division by zero"},
        {VarOperations::Modulus, kInt, "7", "0", false, "7", "modulus by zero"},
        {VarOperations::Floor, kDouble, "9", "0", false, "9", "root of degree zero"},
        {VarOperations::Exponentiation, kDouble, "-4", "0.5", false, "-4", "not a finite number"},
        {VarOperations::Multiplication, kDouble, "1e308", "10", false, "1e308", "not a finite number"},
        {VarOperations::Multiplication, kFloat, "1e38", "10", false, "1e38", "does not fit a float"},
        {VarOperations::Addition, kInt, "0", "3e9", false, "0", "does not fit a 32-bit integer"},
        {VarOperations::Addition, kInt, "1", "abc", false, "1", "operand is not a number"},
        {VarOperations::Addition, kDouble, "Infinity", "1", false, "Infinity", "not a finite number"},
        {VarOperations::Negation, kInt, "abc", "", false, "abc", "value is not a number"},
        // Invalid for the tag.
        {VarOperations::Negation, kString, nullptr, "", false, "hello", "Invalid operation for variable type"},
        {VarOperations::Negation, kDate, nullptr, "", false, "2024-03-05 14:07:09.0000000", "Invalid operation"},
        {VarOperations::Addition, kString, "a", "1", false, "a", "Invalid operation for variable type"},
        {VarOperations::Addition, kBool, "True", "1", false, "True", "Invalid operation for variable type"},
        {VarOperations::Multiplication, kRecord, nullptr, "2", false, "", "Invalid operation for variable type"},
        {below, kInt, "3", "1", false, "3", "Invalid operation for variable type"},
    };
    for (const Case& c : cases) {
        auto& v = Var(c.id);
        // No value at all makes the variable fall back to its default, such as True for the Bool,
        // whereas an empty string would be a written value.
        v.SetValueText(c.start ? std::optional<std::string>(c.start) : std::nullopt);
        // Made anew for each row, so a message from an earlier row cannot satisfy this one.
        engine::LogCapture log;
        OperationOnVariable record{c.id, c.operand, c.op};
        const std::string label = std::to_string(static_cast<int>(c.op)) + " " + v.nameVariable + " " +
                                  (c.start ? c.start : "-") + " " + c.operand;
        EXPECT_EQ(SaveManager::ApplyOperation(v, record), c.ok) << label;
        // Checked for refused rows too, which shows that a failed operation stores nothing.
        EXPECT_EQ(v.Value(), c.expected) << label;
        if (*c.log) {
            EXPECT_TRUE(log.Contains(c.log)) << label;
        }
    }
}

TEST_F(RemoteOperationsTest, OperationLogsNameTagAndCurrentText) {
    Var(kInt).SetValueText("3");
    engine::LogCapture log;
    SaveManager::ApplyOperation(Var(kInt), OperationOnVariable{kInt, "1", VarOperations::Addition});
    // The logged value is the one before the addition, 3 and not 4.
    EXPECT_TRUE(log.Contains("Addition Int 3"));
}

TEST_F(RemoteOperationsTest, AssimilationReportsSkippedRecords) {
    // The second id is well formed but belongs to no variable, the third is no id at all, and the
    // fourth divides by zero. The valid multiplication comes last to show that the failures before
    // it do not end the run.
    std::vector<OperationOnVariable> records{
        {kInt, "10", VarOperations::Assign},
        {"99999999-0000-4000-8000-000000000000", "1", VarOperations::Assign},
        {"garbage", "1", VarOperations::Assign},
        {kDouble, "0", VarOperations::Division},
        {kFloat, "2", VarOperations::Multiplication},
    };
    EXPECT_FALSE(SaveManager::VariablesAssimilation(records));
    EXPECT_EQ(Var(kInt).Value(), "10");
    EXPECT_EQ(Var(kFloat).Value(), "3");
    EXPECT_EQ(Var(kDouble).Value(), "9");
    // With only the two good records the result is true, so the false above came from the skipped
    // ones.
    EXPECT_TRUE(SaveManager::VariablesAssimilation({records[0], records[4]}));
}

TEST_F(RemoteOperationsTest, JsonAssimilationReadsTheRecordForm) {
    // Operations travel as numbers, so renumbering the enum would change what existing JSON means:
    // 4 multiplies the default 3 by 2 to get 6, and 1 negates the Bool. The second record has no
    // value and carries an unknown key, and both are tolerated.
    const std::string json = std::string("{\"Variables\":[{\"idVariable\":\"") + kInt +
                             "\",\"value\":\"2\",\"operation\":4},{\"idVariable\":\"" + kBool +
                             "\",\"operation\":1,\"unknown\":true}]}";
    EXPECT_TRUE(SaveManager::JSONAssimilation(json));
    EXPECT_EQ(Var(kInt).Value(), "6");
    EXPECT_EQ(Var(kBool).Value(), "False");
    // JSON that breaks off midway is reported as false.
    EXPECT_FALSE(SaveManager::JSONAssimilation("{\"Variables\":[{"));
}

} // namespace
