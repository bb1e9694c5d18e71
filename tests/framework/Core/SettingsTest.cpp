/*
 * Exercises the layered lookup of settings: built-in defaults, then a JSON file, then values set
 * from code, with unusable files falling back to the defaults. A test writes the file, calls
 * Reload and only then looks values up; the log capture starts between the two, since the warnings
 * come with the first lookup. The file is found through an environment variable or in the data
 * folder.
 */
#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include "framework/Core/Settings.h"

#include "support/HeadlessFixture.h"
#include "support/ScratchDir.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace {

class SettingsTest : public engine::test::HeadlessTest {
protected:
    void TearDown() override {
        // The variable belongs to the whole process and would point later tests at a file of this
        // one.
        unsetenv(fw::Settings::kPathVariable);
        HeadlessTest::TearDown();
    }
    engine::test::ScratchDir dir;
};

TEST_F(SettingsTest, DefaultsThenFileThenOverrides) {
    EXPECT_EQ(fw::Settings::GetString(fw::Settings::kGiveEverythingCode), "FillMyTanks");
    EXPECT_EQ(fw::Settings::GetString("noSuchKey", "fallback"), "fallback");

    const auto file = dir.path() / "mine.json";
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // Reload.
    std::ofstream(file) << R"({"giveEverythingCode": "Other", "attributionApiKey": "k", "rewardsUrl": 5})";
    setenv(fw::Settings::kPathVariable, file.c_str(), 1);
    fw::Settings::Reload();
    engine::LogCapture logs;
    EXPECT_EQ(fw::Settings::GetString(fw::Settings::kGiveEverythingCode), "Other");
    EXPECT_EQ(fw::Settings::GetString(fw::Settings::kAttributionKey), "k");
    EXPECT_EQ(fw::Settings::GetString(fw::Settings::kRewardsUrl), "https://rewards.mirelot.example/api/claimV2/")
        << "a member that is not a text keeps the default";
    fw::Settings::Set(fw::Settings::kAttributionKey, "override");
    EXPECT_EQ(fw::Settings::GetString(fw::Settings::kAttributionKey), "override");
    // Values from the file must not turn up in the log.
    for (const auto& [level, line] : logs.Lines()) EXPECT_EQ(line.find("Other"), std::string::npos);
}

TEST_F(SettingsTest, FileInTheDataFolderAndBadFiles) {
    engine::Application::SetDataPath(dir.path());
    std::ofstream(dir.path() / fw::Settings::kFileName) << R"({"qaServiceUrl": "http://127.0.0.1:1"})";
    fw::Settings::Reload();
    EXPECT_EQ(fw::Settings::GetString(fw::Settings::kQaServiceUrl), "http://127.0.0.1:1");

    // Opening truncates the valid file, so the address read above has to disappear after the
    // reload.
    std::ofstream(dir.path() / fw::Settings::kFileName) << "{ not json";
    fw::Settings::Reload();
    engine::LogCapture logs;
    EXPECT_EQ(fw::Settings::GetString(fw::Settings::kQaServiceUrl), "https://qa.mirelot.example/api/v2/cheats");
    EXPECT_TRUE(logs.Contains("Settings: the settings file is not a JSON object"));
}

// A 46 MB file never let the game start: past the bound the file is not read at all.
TEST_F(SettingsTest, AFileLargerThanTheBoundIsIgnoredWithAWarning) {
    engine::Application::SetDataPath(dir.path());
    {
        std::ofstream out(dir.path() / fw::Settings::kFileName);
        // The padding alone has the length of the bound, so the file is over it. The JSON is well
        // formed, which leaves size as the only reason to ignore it.
        out << R"({"qaServiceUrl": "http://127.0.0.1:1", "pad": ")" << std::string(fw::Settings::kMaxFileBytes, 'x')
            << "\"}";
    }
    fw::Settings::Reload();
    engine::LogCapture logs;
    EXPECT_EQ(fw::Settings::GetString(fw::Settings::kQaServiceUrl), "https://qa.mirelot.example/api/v2/cheats");
    EXPECT_TRUE(logs.Contains("at most 1048576 are read; ignored"));
}

} // namespace
