// The cheats manager: server cheats (placeholders, variables, methods, redeem counts), the QA
// mode switched on by its redeemed cheat and remembered without the code, start-up once per run.
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"

#include "framework/CheatsSystem/RegisterFrameworkCheats.h"
#include "framework/Http/HttpPasswordRequest.h"
#include "framework/SaveManager/SaveManager.h"

#include "QaFixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using engine::PlayerPrefs;
using fw::CheatsManager;
using peers::Reply;

const char* kDaysVariable = "3d69df4e-4e87-4b92-b3c0-9a9848945ee3";

int Days() { return fw::SaveManager::GetPersistentVariable<int>(*engine::Guid::Parse(kDaysVariable), -1); }

std::string CheatJson(const std::string& dayValue, const std::string& logText) {
    return std::string(R"({"Variables":[{"idVariable":")") + kDaysVariable + R"(","value":")" + dayValue +
           R"(","operation":0}],"Methods":[{"classGUID":"f95dd097-01b6-49fe-9173-c8303dae263c",)"
           R"("methodGUID":"224A15E3-1B11-46D4-A023-470ACC06A238","parameters":[{"type":"System.Int32","value":"1"},)"
           R"({"type":"System.String","value":")" +
           logText + R"("}]}]})";
}

class CheatsManagerTest : public qa_test::QaFixture {
protected:
    void SetUp() override {
        QaFixture::SetUp();
        fw::RegisterFrameworkCheats();
    }
    // A menu to pin into and a button template (its first child carries the button).
    void GiveMenu() {
        manager->MenuToShow = engine::GameObject::Create("Menu");
        manager->buttonTemplate = engine::Template([](engine::Transform* parent) {
            auto* root = engine::GameObject::Create("Pinned", parent);
            engine::GameObject::Create("Button", root->transform())->AddComponent<engine::Button>();
            return root;
        });
    }
    engine::LogCapture log;
};

TEST_F(CheatsManagerTest, ServerCheatsApplyVariablesAndMethodsAndCountUses) {
    ASSERT_TRUE(CheatsManager::RedeemJSONCheats(CheatJson("12", "hello"), "give12"));
    EXPECT_EQ(Days(), 12);
    EXPECT_TRUE(log.Contains("AAA with parameters int: 1, string: hello"));
    CheatsManager::RedeemJSONCheats(CheatJson("13", "again"), "give12");
    CheatsManager::RedeemJSONCheats(CheatJson("14", "b"), "other");
    EXPECT_EQ(CheatsManager::GetCheatUses("give12"), 2);
    EXPECT_EQ(CheatsManager::GetCheatUses("other"), 1);
    EXPECT_EQ(CheatsManager::GetCheatUses("never"), 0);
    EXPECT_EQ(PlayerPrefs::GetString(CheatsManager::kUsesKey), R"({"give12":2,"other":1})");
    // The code field sends the same count.
    EXPECT_EQ(fw::HttpPasswordRequest::GetCheatUses("give12"), 2);
}

TEST_F(CheatsManagerTest, UnfilledPlaceholdersRefuseTheWholeCheat) {
    struct Case {
        std::string json;
        bool applied;
        const char* toast;
    };
    const Case cases[] = {
        {CheatJson("%%1%%", "%%1%%"), false, "Missing parameters: %%1%%,%%1%% in the cheat c"},
        {CheatJson("%%2%%", "x"), false, "Missing parameters: %%2%% in the cheat c"},
        {CheatJson("20", "%%12%%"), true, ""}, // two digits: not a placeholder
        {"{\"Variables\":[", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        fw::SaveManager::SetPersistentVariable(*engine::Guid::Parse(kDaysVariable), 3);
        fakes().dialogs->toasts.clear();
        EXPECT_EQ(CheatsManager::RedeemJSONCheats(c.json, "c"), c.applied);
        EXPECT_EQ(Days(), c.applied ? 20 : 3);
        if (*c.toast) {
            ASSERT_EQ(fakes().dialogs->toasts.size(), 1u);
            EXPECT_EQ(fakes().dialogs->toasts[0].text, c.toast);
        }
    }
    EXPECT_EQ(CheatsManager::GetCheatUses("c"), 1); // only the applied one counts
}

TEST_F(CheatsManagerTest, TheRedeemedQaCheatSwitchesQaModeOnWithoutStoringTheCode) {
    manager->Init();
    EXPECT_FALSE(CheatsManager::IsQaMode());
    EXPECT_FALSE(std::filesystem::exists(data / "SnapShots"));

    // The QA service answers the QA-mode code with a cheat that does nothing else.
    qa.On("GET", "/api/v2/cheats/game/redeem/\xC3\xB1qamodefortests",
          Reply{200, R"({"success":1,"bundle":{"json":"{}"}})"});
    fw::HttpPasswordRequest::CallQuenCheat(qa_test::kQaCode, "");
    ASSERT_TRUE(AwaitReplies(1));
    EXPECT_TRUE(CheatsManager::IsQaMode());
    EXPECT_TRUE(std::filesystem::is_directory(data / "SnapShots"));
    EXPECT_TRUE(std::filesystem::is_directory(data / "SnapShotsToAdd"));
    EXPECT_NE(CheatsManager::SHDB, nullptr);
    EXPECT_TRUE(manager->snapshotLoopRunning());
    // "CEMS" never holds the code; its count is the flag.
    EXPECT_EQ(PlayerPrefs::GetString(CheatsManager::kUsesKey, "").find("qamode"), std::string::npos);
    EXPECT_EQ(CheatsManager::GetCheatUses(qa_test::kQaCode), 1);
    for (const auto& [level, line] : log.Lines()) EXPECT_EQ(line.find("qamode"), std::string::npos) << line;
}

TEST_F(CheatsManagerTest, StartUpClearsTheStoreOutsideQaMode) {
    std::filesystem::create_directories(data / "SnapShots");
    { std::ofstream(data / "SHDB.txt") << "{}"; }
    PlayerPrefs::SetString(CheatsManager::kMenuKey, fakes().deviceInfo->id); // pinned, but QA mode is off
    GiveMenu();
    manager->Init();
    EXPECT_FALSE(std::filesystem::exists(data / "SnapShots"));
    EXPECT_FALSE(std::filesystem::exists(data / "SHDB.txt"));
    EXPECT_EQ(manager->MenuToShow->transform()->childCount(), 0);
}

TEST_F(CheatsManagerTest, StartUpRunsOncePerRunAndPinsTheMenuInQaMode) {
    PlayerPrefs::SetInt(CheatsManager::kQaModeKey, 1);
    PlayerPrefs::SetString(CheatsManager::kMenuKey, fakes().deviceInfo->id);
    GiveMenu();
    manager->Init();
    manager->Init(); // the root object asks again
    Step();
    EXPECT_EQ(manager->MenuToShow->transform()->childCount(), 1);
    EXPECT_TRUE(manager->snapshotLoopRunning());
    // The pinned button opens the cheat menu; until its popup exists it says so.
    manager->menu->transform()->GetChild(0)->gameObject()->GetComponent<engine::Button>()->Press();
    // No root object here: nothing to open, nothing shown.
    EXPECT_TRUE(fakes().dialogs->toasts.empty());
    manager->HideButtonMenu();
    Step();
    EXPECT_EQ(manager->MenuToShow->transform()->childCount(), 0);
}

TEST_F(CheatsManagerTest, AnOlderStoreWithTheCodeInCemsBecomesTheFlag) {
    PlayerPrefs::SetString(CheatsManager::kUsesKey, R"({"ñqamodefortests":3,"x":1})");
    manager->Init();
    EXPECT_TRUE(CheatsManager::IsQaMode());
    EXPECT_EQ(PlayerPrefs::GetString(CheatsManager::kUsesKey), R"({"x":1})");
    EXPECT_EQ(CheatsManager::GetCheatUses(qa_test::kQaCode), 3);
    EXPECT_NE(CheatsManager::SHDB, nullptr);
}

} // namespace
