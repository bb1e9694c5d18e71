// The cheat classes the game ships, each with its methods, found through the layers' own
// registration functions.
#include "engine/core/Log.h"

#include "framework/CheatsSystem/CheatMethodInvoker.h"
#include "framework/CheatsSystem/RegisterFrameworkCheats.h"

#include "game/Cheats/RegisterGameCheats.h"

#include <gtest/gtest.h>

namespace {

// The capture is a member so that it is already listening when a test registers or invokes a
// cheat.
class ShippedCheatClassesTest : public ::testing::Test {
protected:
    engine::LogCapture log;
};

// Registration is called explicitly for both layers, and classes are then looked up by GUID. The
// method counts are exact, so adding or removing a cheat method means changing the table here too.
TEST_F(ShippedCheatClassesTest, TheShippedClassesAreAllRegisteredWithTheirMethods) {
    fw::RegisterFrameworkCheats();
    game::RegisterGameCheats();
    struct Expected {
        const char* guid;
        const char* name;
        std::size_t methods;
    };
    const Expected shipped[] = {
        {"9D99A232-12D2-4E5C-B411-698E98A24CE7", "QuenframeworkCheats", 8},
        {"EF1E027B-DC41-47D2-9BFA-88DC03D79D99", "ReplaySystemCheats", 5},
        {"BE7B44F1-283D-4FB0-9E8C-195E2F909494", "InGameCheatDefinitions", 25},
        {"F95DD097-01B6-49FE-9173-C8303DAE263C", "TestCheatsDefinition", 3},
    };
    for (const Expected& e : shipped) {
        SCOPED_TRACE(e.name);
        const fw::CheatClassEntry* type = fw::CheatSystemUtility::GetClassByGuid(e.guid);
        // Stops the test on a missing class, since the next lines dereference the entry. The trace
        // above names the class in the failure message.
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->name, e.name);
        EXPECT_EQ(type->methods.size(), e.methods);
    }
    // Only two fragments are looked for: one method name and one parameter type. The export may
    // therefore grow or be reordered without breaking this.
    const std::string exported = fw::CheatMethodInvoker::ExportJson();
    EXPECT_NE(exported.find("\"methodName\": \"TogglePointerOverlay\""), std::string::npos);
    EXPECT_NE(exported.find("\"internalType\": \"System.Boolean\""), std::string::npos);

    // The test class writes to the log.
    EXPECT_TRUE(fw::CheatMethodInvoker::Invoke({"F95DD097-01B6-49FE-9173-C8303DAE263C",
                                                "224A15E3-1B11-46D4-A023-470ACC06A238",
                                                {{"System.Int32", "3"}, {"System.String", "x"}}})
                    .invoked);
    // The arguments went in as strings paired with type names; their appearance in the method's
    // own log line shows that they reached it in the right order.
    EXPECT_TRUE(log.Contains("AAA with parameters int: 3, string: x"));
}

} // namespace
