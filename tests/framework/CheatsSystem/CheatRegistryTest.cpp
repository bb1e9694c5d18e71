// The cheat registry and invoker: classes and methods found by GUID (any letter case), a table
// of signatures called with good and bad text arguments.
#include "engine/core/Culture.h"
#include "engine/core/Log.h"

#include "framework/CheatsSystem/CheatMethodInvoker.h"

#include <array>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The unnamed namespace closes after this enum because the specialization below must stand outside
// it, and must be seen before a registration uses the enum as a parameter type.
enum class eTestKind { Red, Green, Blue };

} // namespace

// Describes the enum to the invoker, which has no other source for its names. The position in
// Names() must equal the enumerator's value: "blue" is found at index 2 and arrives as Blue, while
// the number 3 is refused.
template <>
struct fw::CheatEnum<eTestKind> {
    static constexpr std::string_view fullName = "Tests.eTestKind";
    static std::span<const std::string_view> Names() {
        // Static storage keeps the array alive after the function returns; the span only points to
        // it.
        static constexpr std::array<std::string_view, 3> names{"Red", "Green", "Blue"};
        return names;
    }
};

namespace {

using fw::CheatMethodInvokeInfo;
using fw::CheatMethodInvoker;

// Trace of the last cheat that ran. The cheat methods overwrite it, so an empty text after a call
// shows that no method got as far as recording itself.
std::string lastCall;

// One method for each kind of signature the invoker has to handle. Each one writes its converted
// arguments to the trace, so a wrong conversion shows up as a wrong text.
class SignatureCheats : public fw::CheatDefinition {
public:
    static constexpr const char* kGuid = "A1B2C3D4-0000-4000-8000-00000000C1A5";
    static void None() { lastCall = "None"; }
    static void Ints(int a, int b) { lastCall = "Ints " + std::to_string(a) + " " + std::to_string(b); }
    static void Mixed(float f, bool b, std::string s, double d) {
        // Numbers are formatted through Culture, so the expected texts can be fixed: the argument
        // "1e3" reads back as 1000 and "1.5" keeps its point.
        lastCall = "Mixed " + engine::Culture::ToString(f) + " " + (b ? "true" : "false") + " [" + s + "] " +
                   engine::Culture::ToString(d);
    }
    static void When(engine::DateTime t) { lastCall = "When " + t.ToString(); }
    static void Kind(eTestKind k) { lastCall = "Kind " + std::to_string(static_cast<int>(k)); }
    // Leaves the trace untouched, so the table expects an empty trace and the exception's text in
    // the result, not an exception that reaches the caller.
    static void Throws() { throw std::runtime_error("boom"); }
};

// Registered after the first, with the same GUID: never found.
class ShadowCheats : public fw::CheatDefinition {
public:
    static void None() { lastCall = "Shadow"; }
};

// The pure virtual method makes this class abstract. It can be registered like the others, but the
// lookup by GUID must return null for it, even though its cheat method is static.
class AbstractCheats : public fw::CheatDefinition {
public:
    virtual ~AbstractCheats() = default;
    virtual void Pure() = 0;
    static void None() { lastCall = "Abstract"; }
};

// Order matters here: SignatureCheats has to come before ShadowCheats, since the first class
// registered under a GUID is the one found. The optional lists after a method's description are
// parameter names and then defaults. Defaults belong to the last parameters, so with f, b, s, d
// the list "x", "2.5" gives s and d a default and leaves f and b without one.
void RegisterTestClasses() {
    fw::CheatClassRegistrar<SignatureCheats>("SignatureCheats", {SignatureCheats::kGuid, "Signatures"})
        .Method<&SignatureCheats::None>("None", {"00000000-0000-4000-8000-0000000000A0", "no arguments"})
        .Method<&SignatureCheats::Ints>("Ints", {"00000000-0000-4000-8000-0000000000A1", "two ints"}, {"a", "b"})
        .Method<&SignatureCheats::Mixed>("Mixed", {"00000000-0000-4000-8000-0000000000A2", "mixed"},
                                         {"f", "b", "s", "d"}, {"x", "2.5"})
        .Method<&SignatureCheats::When>("When", {"00000000-0000-4000-8000-0000000000A3", "a date"}, {"t"})
        .Method<&SignatureCheats::Kind>("Kind", {"00000000-0000-4000-8000-0000000000A4", "an enum"}, {"k"})
        .Method<&SignatureCheats::Throws>("Throws", {"00000000-0000-4000-8000-0000000000A5", "throws"});
    // Shares both the class GUID and the method GUID with SignatureCheats, so a lookup that
    // preferred the later entry would write "Shadow" to the trace.
    fw::CheatClassRegistrar<ShadowCheats>("ShadowCheats", {SignatureCheats::kGuid, "same GUID"})
        .Method<&ShadowCheats::None>("None", {"00000000-0000-4000-8000-0000000000A0", "shadow"});
    fw::CheatClassRegistrar<AbstractCheats>("AbstractCheats", {"A1B2C3D4-0000-4000-8000-0000000AB57C", "abstract"})
        .Method<&AbstractCheats::None>("None", {"00000000-0000-4000-8000-0000000000B0", "abstract"});
}

class CheatRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestClasses(); // a second registration adds nothing
        lastCall.clear();
    }
    // As a member it is constructed before SetUp runs, so it also captures what registration logs.
    engine::LogCapture log;
};

TEST_F(CheatRegistryTest, FindsClassesAndMethodsByGuidInAnyCase) {
    const fw::CheatClassEntry* type = fw::CheatSystemUtility::GetClassByGuid("a1b2c3d4-0000-4000-8000-00000000c1a5");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->name, "SignatureCheats"); // the first registered of the two
    ASSERT_NE(fw::CheatSystemUtility::GetMethodInfoByGuid(*type, "00000000-0000-4000-8000-0000000000a4"), nullptr);
    EXPECT_EQ(fw::CheatSystemUtility::GetClassByGuid("A1B2C3D4-0000-4000-8000-0000000AB57C"), nullptr); // abstract
    // Six is the number registered in SignatureCheats alone. Repeated registration doesn't double
    // it, and the shadow class's method isn't merged in.
    EXPECT_EQ(type->methods.size(), 6u);

    std::string error;
    // The class is looked up before the method: with both GUIDs unknown the error names the class,
    // and only with a known class does it name the method.
    EXPECT_FALSE(fw::CheatMethodInfo::Find("nope", "x", false, &error));
    EXPECT_EQ(error, "There's no Cheat Class with the GUID nope");
    EXPECT_FALSE(fw::CheatMethodInfo::Find(SignatureCheats::kGuid, "x", false, &error));
    EXPECT_EQ(error, "There's no Cheat Method in the class SignatureCheats with the GUID x");

    auto info = fw::CheatMethodInfo::Find(SignatureCheats::kGuid, "00000000-0000-4000-8000-0000000000A2", false);
    ASSERT_TRUE(info);
    ASSERT_EQ(info->parameters.size(), 4u);
    // Each parameter carries two type names: the full one, which invoke records are compared with,
    // and the short one without its namespace.
    EXPECT_EQ(info->parameters[0].internalType, "System.Single");
    EXPECT_EQ(info->parameters[0].type, "Single");
    EXPECT_EQ(info->parameters[2].name, "s");
    EXPECT_FALSE(info->parameters[1].hasDefaultValue);
    EXPECT_TRUE(info->parameters[3].hasDefaultValue);
    EXPECT_EQ(info->parameters[3].defaultValue, "2.5");
}

TEST_F(CheatRegistryTest, InvokesATableOfSignaturesWithTextArguments) {
    using P = CheatMethodInvokeInfo::ParameterInfo;
    struct Case {
        const char* method;
        std::vector<P> args;
        const char* called;  // what ran; empty: refused
        const char* message; // a fragment of the refusal
    };
    // Three checks can refuse a call: argument count, declared type and parsing. "1" declared as
    // System.String is refused for an int although the text would parse, while an empty type name
    // skips that comparison. Spaces around " 7 " are accepted; "1.5" is no integer, 99999999999
    // exceeds 32 bits, and "1,5" fails because the decimal sign is a point. Enum values may be
    // given by name in any case or by number, but only within the named range.
    const Case cases[] = {
        {"A0", {}, "None", ""},
        {"A1", {{"System.Int32", "12"}, {"System.Int32", "-3"}}, "Ints 12 -3", ""},
        {"A1", {{"System.Int32", " 7 "}, {"", "8"}}, "Ints 7 8", ""},
        {"A1", {{"System.Int32", "12"}}, "", "takes 2 arguments, not 1"},
        {"A1", {{"System.Int32", "1"}, {"System.Int32", "2"}, {"System.Int32", "3"}}, "", "takes 2 arguments, not 3"},
        {"A1", {{"System.Int32", "1.5"}, {"System.Int32", "2"}}, "", "The value cannot be parsed."},
        {"A1", {{"System.Int32", "99999999999"}, {"System.Int32", "2"}}, "", "The value cannot be parsed."},
        {"A1", {{"System.String", "1"}, {"System.Int32", "2"}}, "", "is a System.Int32, not a System.String"},
        {"A2",
         {{"System.Single", "1.5"}, {"System.Boolean", "true"}, {"System.String", ""}, {"System.Double", "-0.25"}},
         "Mixed 1.5 true [] -0.25",
         ""},
        {"A2",
         {{"System.Single", "2"}, {"System.Boolean", "FALSE"}, {"System.String", "a b"}, {"System.Double", "1e3"}},
         "Mixed 2 false [a b] 1000",
         ""},
        {"A2",
         {{"System.Single", "1,5"}, {"System.Boolean", "yes"}, {"System.String", "x"}, {"System.Double", "1"}},
         "",
         "The value cannot be parsed."},
        {"A3", {{"System.DateTime", "2026-12-21 05:03:34"}}, "When 2026-12-21 05:03:34.0000000", ""},
        {"A3", {{"System.DateTime", "21.12.2026"}}, "", "The value cannot be parsed."},
        {"A4", {{"Tests.eTestKind", "blue"}}, "Kind 2", ""},
        {"A4", {{"Tests.eTestKind", "1"}}, "Kind 1", ""},
        {"A4", {{"Tests.eTestKind", "3"}}, "", "The value cannot be parsed."},
        {"A5", {}, "", "failed: boom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.called + c.message);
        lastCall.clear();
        // The table holds only the last two characters of the method GUID: "A1" completes it to
        // the GUID registered for Ints.
        CheatMethodInvokeInfo call(SignatureCheats::kGuid, std::string("00000000-0000-4000-8000-0000000000") + c.method,
                                   c.args);
        fw::CheatInvokeResult result = CheatMethodInvoker::Invoke(call);
        EXPECT_EQ(lastCall, c.called);
        // A cheat that throws counts as not invoked, although its body was entered: the A5 row has
        // an empty trace and expects false here.
        EXPECT_EQ(result.invoked, std::string(c.called).size() > 0);
        if (*c.message) {
            EXPECT_NE(result.message.find(c.message), std::string::npos) << result.message;
        }
    }
    // Unknown GUIDs are refused too, and the app goes on.
    EXPECT_FALSE(CheatMethodInvoker::Invoke({"nope", "x", {}}).invoked);
    // Here the class is known and only the method GUID is wrong, so this takes the second refusal
    // path, not the same one as above.
    EXPECT_FALSE(CheatMethodInvoker::Invoke({SignatureCheats::kGuid, "x", {}}).invoked);
    // Refusals go to the log as well as into the result that the caller receives.
    EXPECT_TRUE(log.Contains("The value cannot be parsed."));
}

TEST_F(CheatRegistryTest, InvokeRecordsReadFromTheCheatJson) {
    // The class GUID is in lower case on purpose, so a record read from JSON depends on the same
    // case-blind lookup as a direct call.
    auto parsed = engine::ParseJson(R"({"classGUID":"a1b2c3d4-0000-4000-8000-00000000c1a5",
        "methodGUID":"00000000-0000-4000-8000-0000000000A1",
        "parameters":[{"type":"System.Int32","value":"4"},{"type":"System.Int32","value":"5"}]})");
    CheatMethodInvokeInfo call;
    ASSERT_TRUE(engine::TryReadJson(parsed.value, call));
    EXPECT_TRUE(CheatMethodInvoker::Invoke(call).invoked);
    EXPECT_EQ(lastCall, "Ints 4 5");

    auto info = fw::CheatMethodInfo::Find(SignatureCheats::kGuid, "00000000-0000-4000-8000-0000000000A1", false);
    // Builds a record from plain texts: the types come from the method's own parameter list,
    // matched by position, so the result passes the invoker's type comparison without the caller
    // naming any type.
    CheatMethodInvokeInfo again = CheatMethodInvoker::GetInvokeInfo(*info, {"6", "7"});
    EXPECT_EQ(again.parameters[1].type, "System.Int32");
    EXPECT_TRUE(CheatMethodInvoker::Invoke(again).invoked);
    EXPECT_EQ(lastCall, "Ints 6 7");
}

} // namespace
