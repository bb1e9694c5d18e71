/*
 * Checks how the store reads, writes, backs up, restores and migrates its saved document, which is
 * JSON text under one preference key. A change marks the store dirty and restarts a three-second
 * timer; the expiry queues the write, and the frame's work then runs it. Serialize and MakeBackup
 * write without waiting for the timer. Text that cannot be read is copied to a side key before the
 * store goes on with defaults. The migration tests start with an older save under another key and
 * follow it into the new document.
 */
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"

#include "SaveTestSupport.h"

#include <gtest/gtest.h>

using engine::PlayerPrefs;
using fw::SaveManager;
using namespace savetest;

namespace {

class SaveDocumentTest : public SaveTest {};

TEST_F(SaveDocumentTest, FreshInstallWritesAnEmptyDocument) {
    SaveManager::Initialize();
    EXPECT_EQ(Document(), "[]");
    // Initialize writes the empty list itself, so nothing is left pending, and a variable without
    // an entry reads its default.
    EXPECT_FALSE(fw::SaveController::dirty());
    EXPECT_EQ(Var(kDays).GetValue<int>(), 0);
}

TEST_F(SaveDocumentTest, BurstOfWritesLeadsToOneWriteThreeSecondsAfterTheLast) {
    SaveManager::Initialize();
    Var(kInt).SetValue(1);
    Pass(400);
    Var(kString).SetValue(std::string("b"));
    Pass(400);
    Var(kBool).SetValue(false);
    Var(kInt).SetValue(2); // replaces in place
    // The last change came at 800 ms, so the write is due at 3800. This pass stops at 3799, one
    // millisecond short.
    Pass(2999);
    EXPECT_EQ(Document(), "[]");
    EXPECT_TRUE(fw::SaveController::dirty());

    clock->Advance(1); // the expiry only hands the write over
    EXPECT_EQ(Document(), "[]");
    RunFrameWork();
    // Entries stand in the order of their first write, so the integer stays in front although its
    // last value came after the other two.
    EXPECT_EQ(Document(), std::string("[{\"value\":\"2\",\"IdVariable\":\"") + kInt +
                              "\"},{\"value\":\"b\",\"IdVariable\":\"" + kString +
                              "\"},{\"value\":\"False\",\"IdVariable\":\"" + kBool + "\"}]");
    EXPECT_FALSE(fw::SaveController::dirty());
}

// An expiry already queued must not write once a newer change has restarted the timer. Here it is
// queued at 3000, the second change moves the due time to 6000, and the later pass of 3000 reaches
// it.
TEST_F(SaveDocumentTest, ExpiryOvertakenByANewChangeWritesNothing) {
    SaveManager::Initialize();
    Var(kInt).SetValue(1);
    clock->Advance(3000);  // handed over, not yet run
    Var(kInt).SetValue(2); // restarts the timer
    RunFrameWork();
    EXPECT_EQ(Document(), "[]");
    Pass(3000);
    EXPECT_NE(Document().find("\"2\""), std::string::npos);
}

TEST_F(SaveDocumentTest, ValidDocumentKeepsItsOrderAndAppendsNewWrites) {
    PlayerPrefs::SetString("CollectionN", ReadFixture("valid.json"));
    SaveManager::Initialize();
    EXPECT_EQ(Var(kInt).GetValue<int>(), 7);
    EXPECT_EQ(Var(kFloat).GetValue<float>(), 2.25f);
    EXPECT_FALSE(Var(kString).saved()); // stored null reads the default
    EXPECT_EQ(Var(kString).Value(), "hello");
    Var(kDouble).SetValue(1.0);
    Var(kInt).SetValue(8);
    SaveManager::Serialize();
    // Loaded entries keep their places, the new double goes to the end, and the null entry is
    // written back as null instead of being dropped. The double 1.0 becomes the text 1.
    EXPECT_EQ(Document(), std::string("[{\"value\":\"8\",\"IdVariable\":\"") + kInt +
                              "\"},{\"value\":\"2.25\",\"IdVariable\":\"" + kFloat +
                              "\"},{\"value\":null,\"IdVariable\":\"" + kString +
                              "\"},{\"value\":\"1\",\"IdVariable\":\"" + kDouble + "\"}]");
}

TEST_F(SaveDocumentTest, MemberNamesAreReadIgnoringCase) {
    PlayerPrefs::SetString("CollectionN", ReadFixture("idVariable_spelling.json"));
    SaveManager::Initialize();
    EXPECT_EQ(Var(kInt).GetValue<int>(), 7);
    EXPECT_EQ(Var(kFloat).GetValue<float>(), 2.25f);
    SaveManager::Serialize();
    // The search is case-sensitive, so it passes when the document is written back with the
    // spelling IdVariable, whatever spelling was read.
    EXPECT_EQ(Document().find("idVariable"), std::string::npos);
    EXPECT_EQ(Document().find("extra"), std::string::npos);
}

TEST_F(SaveDocumentTest, BadAndRepeatedIdentifiersAreSkippedFirstWins) {
    struct Case {
        const char* fixture;
        int expectedInt;
        const char* logged;
    };
    for (const Case& c : {Case{"bad_guid.json", 3, "without a valid identifier"},
                          Case{"duplicate_guid.json", 7, "repeated identifier"}}) {
        // A store started by one case would keep its values for the next, so the process state is
        // reset and SetUp then installs the memory preferences, assets and timer again before the
        // fixture is loaded.
        engine::ResetProcess();
        SetUp();
        PlayerPrefs::SetString("CollectionN", ReadFixture(c.fixture));
        engine::LogCapture log;
        SaveManager::Initialize();
        // The value 3 is the definition's default, read because the entry with the bad identifier
        // was skipped; 7 comes from the first of the repeated entries.
        EXPECT_EQ(Var(kInt).GetValue<int>(), c.expectedInt) << c.fixture;
        EXPECT_EQ(Var(kFloat).GetValue<float>(), 2.25f) << c.fixture;
        EXPECT_TRUE(log.Contains(c.logged)) << c.fixture;
        // The repeated fixture leaves two entries, the integer and the float; the bad one leaves
        // the float alone.
        EXPECT_EQ(SaveManager::SaveScritableFile()->UserValuesCollection.size(), c.expectedInt == 7 ? 2u : 1u);
    }
}

TEST_F(SaveDocumentTest, UnreadableDocumentIsKeptAsideAndNeverOverwritten) {
    const std::string truncated = ReadFixture("truncated.json");
    PlayerPrefs::SetString("CollectionN", truncated);
    engine::LogCapture log;
    SaveManager::Initialize();
    EXPECT_TRUE(log.Contains("CollectionN.bad"));
    EXPECT_EQ(PlayerPrefs::GetString("CollectionN.bad"), truncated);
    EXPECT_EQ(Var(kInt).GetValue<int>(), 3);
    // A later save may replace the main key, but it must leave the copy of the unreadable text as
    // it was.
    Var(kInt).SetValue(4);
    SaveManager::Serialize();
    EXPECT_EQ(PlayerPrefs::GetString("CollectionN.bad"), truncated);

    // A second, different unreadable document does not replace the first copy.
    PlayerPrefs::SetString("CollectionN", "{\"not\":\"a list\"}");
    SaveManager::Deserialize();
    EXPECT_EQ(PlayerPrefs::GetString("CollectionN.bad"), truncated);
    EXPECT_EQ(PlayerPrefs::GetString("CollectionN.bad.2"), "{\"not\":\"a list\"}");
}

// A value nested far deeper than any save could start the game only to crash turning it back
// into text; it is refused when read and kept aside like any unreadable document.
TEST_F(SaveDocumentTest, ADocumentNestedTooDeeplyIsKeptAsideAndTheGameStarts) {
    std::string deep = std::string("[{\"IdVariable\":\"") + kInt + "\",\"value\":";
    // The brackets balance and the JSON is well formed, so the depth of 200000 is the reason it is
    // refused.
    deep += std::string(200000, '[') + std::string(200000, ']') + "}]";
    PlayerPrefs::SetString("CollectionN", deep);
    engine::LogCapture log;
    SaveManager::Initialize();
    EXPECT_TRUE(log.Contains("CollectionN.bad"));
    EXPECT_EQ(PlayerPrefs::GetString("CollectionN.bad"), deep);
    EXPECT_EQ(Var(kInt).GetValue<int>(), 3);
    Var(kInt).SetValue(4);
    SaveManager::Serialize();
    EXPECT_EQ(PlayerPrefs::GetString("CollectionN.bad"), deep);
}

TEST_F(SaveDocumentTest, MakeBackupWritesPendingChangesFirst) {
    SaveManager::Initialize();
    Var(kInt).SetValue(5);
    // No time passes before this call, so the 5 can be in the backup only if MakeBackup writes the
    // pending change itself.
    const std::string backup = SaveManager::MakeBackup();
    EXPECT_NE(backup.find("\"5\""), std::string::npos);
    EXPECT_EQ(backup, Document());
    EXPECT_FALSE(fw::SaveController::dirty());
}

TEST_F(SaveDocumentTest, RestoreBackupReplacesEverythingAndRaisesBothEventsInOrder) {
    SaveManager::Initialize();
    Var(kInt).SetValue(5);
    const std::string backup = SaveManager::MakeBackup();
    // These two changes stay pending when the restore begins. Their timer would later save the
    // wrong state if the restore did not cancel its effect.
    Var(kInt).SetValue(6);
    Var(kString).SetValue(std::string("x"));
    std::vector<std::string> order;
    auto a = SaveManager::OnDeserializeSave.Subscribe([&] { order.push_back("deserialize"); });
    auto b = SaveManager::OnSaveRestoreBackUp.Subscribe([&] { order.push_back("restore"); });
    engine::LogCapture log;
    EXPECT_TRUE(SaveManager::RestoreBackup(backup));
    EXPECT_TRUE(log.Contains("Restore"));
    EXPECT_EQ(order, (std::vector<std::string>{"deserialize", "restore"}));
    EXPECT_EQ(Var(kInt).GetValue<int>(), 5);
    // The backup has no entry for the string, so the restore must clear it: values are replaced as
    // a whole, not merged.
    EXPECT_FALSE(Var(kString).saved());
    EXPECT_EQ(Document(), backup);
    Pass(5000); // the dropped changes' timer writes nothing back
    EXPECT_EQ(Document(), backup);
}

TEST_F(SaveDocumentTest, RestoreBackupOfUnreadableTextChangesNothing) {
    SaveManager::Initialize();
    Var(kInt).SetValue(5);
    // Saving first puts the 5 into the document, so both the stored text and the value in memory
    // can be compared after each refusal.
    SaveManager::Serialize();
    const std::string before = Document();
    int events = 0;
    auto a = SaveManager::OnDeserializeSave.Subscribe([&] { ++events; });
    auto b = SaveManager::OnSaveRestoreBackUp.Subscribe([&] { ++events; });
    // The object and the null are valid JSON, so the refusal depends on the text being a list and
    // not on syntax alone.
    for (const char* bad : {"", "[{\"value\":", "{\"value\":\"1\"}", "null"}) {
        EXPECT_FALSE(SaveManager::RestoreBackup(bad)) << bad;
        EXPECT_EQ(Document(), before);
        EXPECT_EQ(Var(kInt).GetValue<int>(), 5);
    }
    EXPECT_EQ(events, 0);
}

// Places the old save under its key before the store starts, because the migration runs as part of
// Initialize.
class MigrationTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        PlayerPrefs::SetString("Collection", ReadFixture("old_save.json"));
    }
};

// Initialize translates the old names through the map, writes the new document and moves the old
// text to OldCollection. Names that the map or the new definitions cannot place are left out
// without stopping the rest.
TEST_F(MigrationTest, OldSaveIsMigratedThroughTheMapOnce) {
    engine::LogCapture log;
    SaveManager::Initialize();
    EXPECT_EQ(Var(kName).GetValue<std::string>(), "Ana");
    EXPECT_EQ(Var(kDays).GetValue<int>(), 12);
    EXPECT_FALSE(PlayerPrefs::HasKey("Collection"));
    EXPECT_EQ(PlayerPrefs::GetString("OldCollection"), ReadFixture("old_save.json"));
    // Written before the old key went.
    EXPECT_NE(Document().find("Ana"), std::string::npos);
    EXPECT_FALSE(fw::SaveController::dirty());
    EXPECT_TRUE(log.Contains(
        "The Variable \"OldUser:Missing\" don't exist in NewCollection File (Or not parse Guid assigned)"));
    EXPECT_TRUE(log.Contains("The Collection \"Gone:A\" don't exist"));
    EXPECT_FALSE(log.Contains("OldUser:BadGuid")); // skipped silently
    for (const char* line : {"Exist", "Scriptble: ", "Reading", "Set : ", "Delete"})
        EXPECT_TRUE(log.Contains(line)) << line;

    log.Clear();
    // The old key is gone by now, so a restart finds nothing to migrate and loads the values from
    // the new document.
    SaveManager::RestartCollection();
    EXPECT_FALSE(log.Contains("Exist"));
    EXPECT_EQ(Var(kDays).GetValue<int>(), 12);

    // Moves the kept text back under the old key and removes the copy, undoing the key change made
    // by the migration.
    SaveManager::RestoreOldSave();
    EXPECT_EQ(PlayerPrefs::GetString("Collection"), ReadFixture("old_save.json"));
    EXPECT_FALSE(PlayerPrefs::HasKey("OldCollection"));
}

// A document under the new key takes precedence: the old save is neither merged nor moved, and the
// document stays the same to the byte.
TEST_F(MigrationTest, ExistingDocumentIsNotOverwrittenByTheOldSave) {
    PlayerPrefs::SetString("CollectionN", ReadFixture("valid.json"));
    SaveManager::Initialize();
    EXPECT_EQ(Var(kName).Value(), "");
    EXPECT_EQ(Var(kInt).GetValue<int>(), 7);
    EXPECT_TRUE(PlayerPrefs::HasKey("Collection"));
    EXPECT_EQ(Document(), ReadFixture("valid.json"));
}

TEST_F(MigrationTest, MissingMapPostponesTheMigration) {
    UseAssets("assets-nomap");
    SaveManager::Initialize();
    EXPECT_TRUE(PlayerPrefs::HasKey("Collection"));
    // No document may be written here, not even an empty list. As the test above shows, an
    // existing document stops the migration, so the old save would be left behind for good.
    EXPECT_FALSE(PlayerPrefs::HasKey("CollectionN"));
    EXPECT_FALSE(PlayerPrefs::HasKey("OldCollection"));

    UseAssets("assets");
    // The old save is still in place, so a restart with the map present completes the migration.
    SaveManager::RestartCollection();
    EXPECT_EQ(Var(kDays).GetValue<int>(), 12);
    EXPECT_FALSE(PlayerPrefs::HasKey("Collection"));
}

} // namespace
