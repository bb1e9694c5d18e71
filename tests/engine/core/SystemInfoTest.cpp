/*
 * Checks how the device id is created, stored and replaced, and that the machine facts hold
 * plausible values. The data path points at a scratch folder, where the id lives in a file named
 * device-id. The id must stay the same within a process and across resets that keep the folder,
 * and differ in another folder. A provider function takes the place of the file altogether.
 */
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/SystemInfo.h"
#include "engine/prefs/PlayerPrefs.h"

#include "support/ScratchDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>

namespace engine {
namespace {

// The third group starts with 4 and the fourth with 8, 9, a or b, as in a version 4 UUID. Only
// lower case matches, and regex_match covers the whole string.
const std::regex kUuidV4("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");

class SystemInfoTest : public ::testing::Test {
protected:
    // The path must be set before the id is first asked for, because the id file is looked up in
    // it.
    void SetUp() override { Application::SetDataPath(dir_.path()); }
    test::ScratchDir dir_;
};

TEST_F(SystemInfoTest, DeviceIdIsKeptInItsOwnFile) {
    std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(std::regex_match(id, kUuidV4)) << id;
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
    // The id must not turn up among the game's own preference keys.
    EXPECT_TRUE(PlayerPrefs::Keys().empty());

    // A new process with the same data folder reads the same id back.
    ResetProcess();
    // Set again after the reset, so that the id can only come from the file in this folder.
    Application::SetDataPath(dir_.path());
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);

    // Another data folder is another device.
    test::ScratchDir other;
    ResetProcess();
    Application::SetDataPath(other.path());
    EXPECT_NE(SystemInfo::deviceUniqueIdentifier(), id);
}

TEST_F(SystemInfoTest, MalformedIdFileIsReplaced) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // id is read.
    std::ofstream(dir_ / "device-id") << "not-an-id\n";
    LogCapture logs;
    Log::SetQuiet(true);
    std::string id = SystemInfo::deviceUniqueIdentifier();
    Log::SetQuiet(false);
    EXPECT_TRUE(std::regex_match(id, kUuidV4)) << id;
    EXPECT_TRUE(logs.Contains("malformed device id"));
    std::string stored;
    std::getline(std::ifstream(dir_ / "device-id"), stored);
    // The replacement must be written back as well as returned, or the next process would get a
    // different id.
    EXPECT_EQ(stored, id);
}

TEST_F(SystemInfoTest, ProviderReplacesTheFile) {
    SystemInfo::SetDeviceIdProvider([] { return std::string("fixed-id"); });
    // The provider's text is returned as it is; it need not look like a UUID.
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "fixed-id");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "device-id"));
}

TEST_F(SystemInfoTest, MachineFactsAreFilledIn) {
    EXPECT_FALSE(SystemInfo::deviceModel().empty());
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(SystemInfo::operatingSystem().rfind("Linux ", 0), 0u);
    EXPECT_GT(SystemInfo::systemMemorySize(), 0);
    EXPECT_GE(SystemInfo::processorCount(), 1);
    float battery = SystemInfo::batteryLevel();
    // The level is either exactly -1 or a fraction from 0 to 1, so the test passes with and
    // without a battery reading.
    EXPECT_TRUE(battery == -1.0f || (battery >= 0.0f && battery <= 1.0f));
    EXPECT_EQ(SystemInfo::deviceType(), DeviceType::Desktop);
}

} // namespace
} // namespace engine
