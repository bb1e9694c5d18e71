// The framework's save store as the game starts it: a fresh install gets its document, a bad one
// is kept aside, an old save is migrated with the packaged map, and a backup that is not a list
// of entries changes nothing.
#include "engine/core/Application.h"
#include "engine/scene/Resources.h"

#include "framework/Core/Quen.h"
#include "framework/SaveManager/SaveManager.h"

#include "support/MainSceneFixture.h"

namespace {

using engine::PlayerPrefs;
using fw::SaveManager;

// Runs the splash over different saved texts and checks what the save store makes of them. Each
// test writes its prefs first, because the store reads them during start-up, and then looks both
// at the stored text and at one variable, Days, through this id. SetUp() marks the first tutorial
// as finished, so only the test that removes the mark goes through the first-run wipe.
const char* kDaysId = "3d69df4e-4e87-4b92-b3c0-9a9848945ee3";

class StartUpSaveStoreTest : public engine::test::MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        FinishedFirstTutorial();
    }
    // The fallback of -1 tells a variable that could not be found from one that holds its default
    // of 0.
    static int Days() {
        bool def = false;
        return SaveManager::GetPersistentVariable<int>(*engine::Guid::Parse(kDaysId), def, -1);
    }
};

TEST_F(StartUpSaveStoreTest, FreshInstallGetsItsDocumentBeforeTheMainScene) {
    engine::SceneManager::LoadScene(content::SplashScene::kBuildIndex);
    // One frame of the splash is enough: the store must be ready before the main scene is loaded.
    Step();
    EXPECT_TRUE(SaveManager::Initialized());
    // The fallback text differs from an empty list, so a key that was never written fails here.
    EXPECT_EQ(PlayerPrefs::GetString(SaveManager::kSaveKey, "absent"), "[]");
    ThroughTheSplash();
    EXPECT_TRUE(SaveManager::ExistPersistentVariable("User", "Days"));
}

TEST_F(StartUpSaveStoreTest, FirstRunWipeLeavesAFreshDocument) {
    // Undoes the mark from SetUp(), which makes this a first run. The saved 9 must then be gone
    // and Days back at 0.
    PlayerPrefs::DeleteKey(game::TutorialManager::firstTutorialKey);
    PlayerPrefs::SetString(SaveManager::kSaveKey,
                           std::string("[{\"IdVariable\":\"") + kDaysId + "\",\"value\":\"9\"}]");
    ThroughTheSplash();
    EXPECT_EQ(PlayerPrefs::GetString(SaveManager::kSaveKey, "absent"), "[]");
    EXPECT_EQ(Days(), 0);
}

TEST_F(StartUpSaveStoreTest, BadDocumentIsKeptAside) {
    PlayerPrefs::SetString(SaveManager::kSaveKey, "{broken");
    ThroughTheSplash();
    EXPECT_EQ(PlayerPrefs::GetString(SaveManager::kBadSaveKey, ""), "{broken");
}

TEST_F(StartUpSaveStoreTest, OldSaveIsMigratedWithThePackagedMap) {
    // The old form finds a value by its collection and name, here User and Days, and keeps it as
    // text.
    PlayerPrefs::SetString(SaveManager::kOldSaveKey,
                           R"({"DataBase": {"m_keys": ["User"], "m_values": [{"Collection": {"m_keys": ["Days"],)"
                           R"( "m_values": [{"Type": 0, "defaultData": "12", "idData": ""}]}}]}})");
    ThroughTheSplash();
    EXPECT_FALSE(PlayerPrefs::HasKey(SaveManager::kOldSaveKey));
    EXPECT_EQ(Days(), 12);
    // The new document uses ids instead of names, so finding the id shows that the map was
    // applied.
    EXPECT_NE(PlayerPrefs::GetString(SaveManager::kSaveKey, "").find(kDaysId), std::string::npos);
}

TEST_F(StartUpSaveStoreTest, BackupThatIsNotAListOfEntriesChangesNothing) {
    ThroughTheSplash();
    const std::string good = std::string("[{\"IdVariable\":\"") + kDaysId + "\",\"value\":\"5\"}]";
    // Five is not the default, so a rejected backup that still reset the value would be noticed.
    ASSERT_TRUE(SaveManager::RestoreBackup(good));
    ASSERT_EQ(Days(), 5);
    const std::string before = PlayerPrefs::GetString(SaveManager::kSaveKey, "");
    // From lists with wrong entries, through a wrong outer type and text that is not JSON, to an
    // entry whose id does not parse.
    for (const char* bad : {"[1]", "[{}]", "[\"x\"]", "[null]", "{}", "not json", "[{\"IdVariable\":\"nope\"}]"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(SaveManager::RestoreBackup(bad));
        EXPECT_EQ(PlayerPrefs::GetString(SaveManager::kSaveKey, ""), before);
        // The value in memory is checked beside the stored text, since either could change without
        // the other.
        EXPECT_EQ(Days(), 5);
    }
    // An empty list is a document with nothing changed from the defaults.
    EXPECT_TRUE(SaveManager::RestoreBackup("[]"));
    EXPECT_EQ(Days(), 0);
}

TEST_F(StartUpSaveStoreTest, GameVersionResourceIsTheProgramsVersion) {
    EXPECT_EQ(engine::Resources::LoadText(fw::Quen::kGameVersionResource).value_or(""), engine::Application::version());
}

} // namespace
