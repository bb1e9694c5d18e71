// Save snapshots in QA mode: the timed loop, the chain of a branch, restore and restore back to
// the present, the cap, hostile names in the index, a damaged index or document, and downloads.
#include "engine/core/SafeFiles.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

#include "framework/CheatsSystem/SnapShotSettings.h"
#include "framework/SaveManager/SaveManager.h"
#include "framework/TimeManager/NTimeManager.h"

#include "QaFixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using engine::PlayerPrefs;
using fw::CheatsManager;
using fw::SnapShot;
using fw::SnapShotSettings;
using fw::TypeSH;
using peers::Reply;
namespace fs = std::filesystem;

const engine::Guid kDays = *engine::Guid::Parse("3d69df4e-4e87-4b92-b3c0-9a9848945ee3");
// -1 is what comes back when the variable is not stored; the tests use no such value themselves.
int Days() { return fw::SaveManager::GetPersistentVariable<int>(kDays, -1); }
void SetDays(int days) { fw::SaveManager::SetPersistentVariable(kDays, days); }

// QaFixture creates the manager without starting it. Here each test calls Init itself, after
// setting the period or the cap or writing the index files that the start has to find.
class SnapshotTest : public qa_test::QaFixture {
protected:
    void SetUp() override {
        QaFixture::SetUp();
        fakes().deviceClock->Set(engine::DateTime(2026, 12, 21, 5, 3, 34));
        // Sets the stored flag directly, so these tests need no exchange of the code with the
        // service.
        PlayerPrefs::SetInt(CheatsManager::kQaModeKey, 1);
        // Counts how often the first scene is loaded, which is how a test sees whether a restore
        // restarted the game.
        engine::SceneManager::RegisterScene("Splash", 0, [this](engine::Scene&) { ++reloads; });
    }
    // Later snapshots get later times.
    const SnapShot* Take(TypeSH type = TypeSH::demand) {
        // The file name is made from the clock's time, so a minute's step gives each snapshot a
        // name of its own.
        fakes().deviceClock->Advance(engine::TimeSpan::FromMinutes(1));
        return CheatsManager::MakeSnapshot(type);
    }
    // Returns a copy, which later changes to the index do not touch. The file must be in the
    // index, as a null result would be dereferenced.
    SnapShot Find(const std::string& file) { return *CheatsManager::SHDB->FindByFile(file); }
    fs::path Document(const SnapShot& s) { return data / "SnapShots" / (s.file + ".txt"); }

    int reloads = 0;
};

TEST_F(SnapshotTest, TheLoopTakesSnapshotsOnItsPeriodAndChainsThem) {
    // Comes before Init so that the loop's first wait already uses the ten seconds.
    SnapShotSettings::SetTimeToSnapshot(10);
    manager->Init();
    Step();
    ASSERT_EQ(CheatsManager::GetSnapshotsCount(), 1); // the first at once
    // The device clock and the stepped time are moved separately: the clock gives the second
    // snapshot a later time, and the steps carry the loop past its wait, with 0.1 s to spare.
    fakes().deviceClock->Advance(engine::TimeSpan::FromSeconds(10));
    StepSeconds(10.1);
    auto all = CheatsManager::GetAllSnapShots();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].prevFile, "");
    EXPECT_EQ(all[0].nextFile, all[1].file);
    EXPECT_EQ(all[1].prevFile, all[0].file);
    EXPECT_EQ(all[0].type, TypeSH::time);
    EXPECT_EQ(all[0].name, "Snapshot-0-0");
    EXPECT_EQ(all[1].name, "Snapshot-0-1");
    // The time 05:03:34 is written with hyphens, since a colon is not allowed in file names on
    // every platform.
    EXPECT_EQ(all[0].file, "Snapshot_2026-12-21T05-03-34.0000000");
    EXPECT_TRUE(fs::is_regular_file(Document(all[1])));
    // Nothing has changed the save since the snapshot was taken, so a new backup must match its
    // document exactly.
    EXPECT_EQ(*engine::ReadTextFile(Document(all[1])), fw::SaveManager::MakeBackup());
    // The index on disk says the same.
    auto index = engine::ParseJson(*engine::ReadTextFile(data / "SHDB.txt"));
    EXPECT_EQ(index.value["snapShot"].size(), 2u);

    // Period 0: no snapshot, checked again every 30 s.
    SnapShotSettings::SetTimeToSnapshot(0);
    // Long enough for two of the 30 s checks to pass.
    StepSeconds(65);
    EXPECT_EQ(CheatsManager::GetSnapshotsCount(), 2);
    CheatsManager::disableSnapShotsTimer = true;
    SnapShotSettings::SetTimeToSnapshot(1);
    // With a period of 1 s, 40 s would bring new snapshots; the count can stay at 2 only because
    // the timer is disabled.
    StepSeconds(40);
    EXPECT_EQ(CheatsManager::GetSnapshotsCount(), 2);
}

TEST_F(SnapshotTest, RestoreForksABranchAndRestoringThePresentComesBack) {
    manager->Init();
    SetDays(5);
    // The name is copied out at once, as the returned pointer leads into a store that the next
    // snapshots and restores change.
    const std::string a = Take()->file;
    SetDays(9);
    const std::string b = Take()->file;
    ASSERT_EQ(Find(a).nextFile, b);

    ASSERT_TRUE(CheatsManager::RestoreSnapshot(a));
    EXPECT_EQ(Days(), 5);
    // Before going back to a, the restore saves the current state, with Days at 9, as a snapshot
    // of its own and keeps its file name under this key. That is the way back to the present.
    const std::string present = PlayerPrefs::GetString(SnapShotSettings::kOriginalKey);
    EXPECT_EQ(Find(present).name, "Present");
    EXPECT_EQ(Find(present).type, TypeSH::trigger);
    EXPECT_EQ(PlayerPrefs::GetString(SnapShotSettings::kRestoresKey), a);
    EXPECT_EQ(fw::NTimeManager::SnapShotTime(), Find(a).Timestamp());
    EXPECT_EQ(SnapShotSettings::currentBranchId(), 1); // a had a successor: a new branch
    EXPECT_EQ(SnapShotSettings::lastBranchId(), 1);
    EXPECT_FALSE(manager->snapshotLoopRunning());
    // The reload is not done inside RestoreSnapshot; it takes frames to happen.
    Step(2);
    EXPECT_EQ(reloads, 1);

    // Playing on links the new branch back to the restored snapshot.
    SetDays(6);
    const SnapShot* c = Take();
    EXPECT_EQ(c->branch, 1);
    EXPECT_EQ(c->prevFile, a);
    const std::string cFile = c->file;

    // Back to the present: the keys go, so does "Present", and the document is the present one.
    ASSERT_TRUE(CheatsManager::RestoreSnapshot(present));
    // 9 and not 6: the present was saved before the branch was played on. The branch's change
    // leaves the save, but its snapshot stays in the index, as checked below.
    EXPECT_EQ(Days(), 9);
    for (const char* key : {"SnapShotOriginal", "SnapShotRestores", "SnapShotDateTime", "SnapShotRealTime"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(CheatsManager::SHDB->FindByFile(present), nullptr);
    EXPECT_NE(CheatsManager::SHDB->FindByFile(cFile), nullptr);
    // MinValue stands for no restored time, so the game is back on its ordinary time.
    EXPECT_EQ(fw::NTimeManager::SnapShotTime(), engine::DateTime::MinValue());
}

TEST_F(SnapshotTest, ADamagedOrMissingDocumentChangesNoKey) {
    manager->Init();
    SetDays(5);
    // Copies, because restoring the missing one takes its entry out of the index while its details
    // are still in use here.
    const SnapShot damaged = *Take();
    const SnapShot missing = *Take();
    // Both snapshots hold 5, so a restore that wrote anything before failing would show as a value
    // other than 7.
    SetDays(7);
    { std::ofstream(Document(damaged)) << "[{\"value\":"; }
    // Removes the document but not the index entry, which leaves the index pointing at nothing.
    fs::remove(Document(missing));

    EXPECT_FALSE(CheatsManager::RestoreSnapshot(damaged));
    EXPECT_FALSE(CheatsManager::RestoreSnapshot(missing));
    EXPECT_EQ(Days(), 7);
    EXPECT_FALSE(PlayerPrefs::HasKey(SnapShotSettings::kOriginalKey));
    EXPECT_FALSE(PlayerPrefs::HasKey("SnapShotDateTime"));
    EXPECT_EQ(SnapShotSettings::currentBranchId(), 0);
    // Two were taken. The damaged one keeps its entry because its file still exists; the one
    // without a file loses its own.
    EXPECT_EQ(CheatsManager::GetSnapshotsCount(), 1); // the missing one left the index
    EXPECT_EQ(reloads, 0);
}

TEST_F(SnapshotTest, TheCapRemovesTheOldestChainStartButNeverAnImportantOne) {
    SnapShotSettings::SetMaxSnapShots(3);
    manager->Init();
    // Enters the store the way a download does, with an empty document. It is marked important, so
    // it neither counts towards the cap of 3 nor is removed by it.
    SnapShot important;
    important.file = "Kept";
    important.important = true;
    important.branch = 9; // apart from the chain below
    CheatsManager::ReciveSnapshot("[]", important);
    std::vector<std::string> files;
    // The fourth snapshot goes over the cap and pushes out files[0]. Three of the chain and "Kept"
    // remain, which makes the four entries expected below.
    for (int i = 0; i < 4; ++i) files.push_back(Take()->file);
    auto all = CheatsManager::GetAllSnapShots();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].file, "Kept");
    EXPECT_EQ(CheatsManager::SHDB->FindByFile(files[0]), nullptr);
    // The document has to go together with its entry, or removed snapshots would pile up on disk.
    EXPECT_FALSE(fs::exists(data / "SnapShots" / (files[0] + ".txt")));
    EXPECT_EQ(Find(files[1]).prevFile, ""); // the new chain start
}

TEST_F(SnapshotTest, HostileNamesInTheIndexAreDroppedAndABadIndexIsKeptAside) {
    // The folder and the index are written before Init, because that is when the store is read.
    fs::create_directories(data / "SnapShots");
    {
        std::ofstream(data / "SnapShots" / "Good.txt") << "[]";
        std::ofstream(data / "SHDB.txt")
            << R"({"snapShot":[{"file":"../../prefs"},{"file":"a/b"},{"file":".."},{"file":""},)"
            << R"({"file":"Good"},{"file":"x\u0000y"}],"lastSnapshot":""})";
    }
    manager->Init();
    auto all = CheatsManager::GetAllSnapShots();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].file, "Good");
    // Asking for such a name directly fails as well, since it is not in the index.
    EXPECT_FALSE(CheatsManager::RestoreSnapshot(std::string("../../prefs")));

    // An index that does not read is kept for a look and a new one is started.
    CheatsManager::SHDB.reset();
    { std::ofstream(data / "SHDB.txt") << "{not json"; }
    // The store was reset above, so this reads the file again. It succeeds with an empty index,
    // although the file on disk could not be read.
    ASSERT_TRUE(CheatsManager::OpenSnapshotStore());
    EXPECT_TRUE(CheatsManager::GetAllSnapShots().empty());
    EXPECT_EQ(*engine::ReadTextFile(data / "SHDB.txt.bad"), "{not json");
}

TEST_F(SnapshotTest, ADownloadedSnapshotIsKeptAsImportantAndCanBeApplied) {
    manager->Init();
    SetDays(1);
    // "json" is a text that itself holds JSON, hence the escaped quotes; it sets Days to 44. One
    // piece uses the delimiter x because the device description has a bracket followed by a quote,
    // which would end a plain raw string too early.
    qa.On(
        "GET", "/api/v2/cheats/game/snapshots/77",
        Reply{200,
              std::string(
                  R"({"success":1,"bundle":{"idSnapshot":77,"name":"party","description":"d","version":"0.1.0",)") +
                  R"x("creationTime":"2026-11-02 10:20:30","device":{"description":"Pixel (qa-1)","OS":"Android"},)x" +
                  R"("json":"[{\"value\":\"44\",\"IdVariable\":\"3d69df4e-4e87-4b92-b3c0-9a9848945ee3\"}]"}})"});
    int downloaded = 0;
    auto sub = CheatsManager::OnDownloadSetSuccess.Subscribe([&] { ++downloaded; });
    CheatsManager::DownloadSnapshot("77");
    ASSERT_TRUE(AwaitReplies(1));
    EXPECT_EQ(downloaded, 1);
    SnapShot* s = CheatsManager::SHDB->ExistServerSnapshot(77);
    ASSERT_NE(s, nullptr);
    // Named after the creationTime in the reply and not after the device's clock, which stands in
    // December.
    EXPECT_EQ(s->file, "Snapshot_2026-11-02T10-20-30.0000000");
    EXPECT_TRUE(s->important);
    EXPECT_EQ(s->type, TypeSH::online);
    EXPECT_EQ(s->author, "Pixel (qa-1)");
    EXPECT_EQ(CheatsManager::GetSnapshotsCount(), 0); // important: not counted
    // A failing reply and one that does not read store nothing, and each is reported as a failure
    // (the snapshot page waits for one or the other).
    int failed = 0;
    auto failSub = CheatsManager::OnDownloadSetFail.Subscribe([&] { ++failed; });
    // A refusal, a cut-off reply, and one with success 1 whose creationTime "x" is not a date: the
    // last shows that success alone does not get a snapshot stored.
    for (const char* body : {R"({"success":0})", "{", R"({"success":1,"bundle":{"creationTime":"x","json":"[]"}})"}) {
        qa.ClearRequests();
        qa.On("GET", "/api/v2/cheats/game/snapshots/78", Reply{200, body});
        CheatsManager::DownloadSnapshot("78");
        ASSERT_TRUE(AwaitReplies(1));
    }
    EXPECT_EQ(failed, 3);
    EXPECT_EQ(CheatsManager::GetAllSnapShots().size(), 1u);
    // The one dialog belongs to the download that worked; the three failures opened none.
    ASSERT_EQ(fakes().dialogs->dialogs.size(), 1u);
    EXPECT_EQ(fakes().dialogs->dialogs[0].message, "Snapshot 77 downloaded successfully");
    fakes().dialogs->Press(1); // "Apply snapshot"
    EXPECT_EQ(Days(), 44);
}

} // namespace
