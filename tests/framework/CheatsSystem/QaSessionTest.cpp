// A tester's session against a local QA service: register and verify the device, switch QA
// mode on with its code, call cheats, take a snapshot, upload it, download it again and apply it,
// and send a recording up and play it back down.
#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

#include "framework/CheatsSystem/CheatsManager.h"
#include "framework/CheatsSystem/QuenframeworkCheats.h"
#include "framework/CheatsSystem/RegisterFrameworkCheats.h"
#include "framework/Core/Settings.h"
#include "framework/Http/HttpPasswordRequest.h"
#include "framework/Net/HttpRequestCore.h"
#include "framework/ReplayInputsSystem/ReplaySystemCheats.h"
#include "framework/SaveManager/SaveManager.h"

#include "QaFixture.h"
#include "peers/QaServicePeer.h"
#include "support/HeadlessFixture.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using engine::PlayerPrefs;
using fw::CheatsManager;

// The variable called "Days" in the "User" collection. The dereference relies on the literal being
// a well-formed identifier.
const engine::Guid kDays = *engine::Guid::Parse("3d69df4e-4e87-4b92-b3c0-9a9848945ee3");

// Has a SetUp of its own instead of QaFixture's because its peer keeps what it is sent: snapshots
// and macros uploaded by a test can be listed and fetched again. From QaFixture.h it uses
// AllAnswered.
class QaSessionTest : public engine::test::HeadlessTest {
protected:
    // The data folder, the settings, the cheats and the clock are in place before the manager is
    // created and Init runs, so the manager starts out with the test's values.
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::Application::SetDataPath(data.path());
        fw::Settings::Set(fw::Settings::kQaServiceUrl, qa.BaseUrl());
        fw::Settings::Set(fw::Settings::kQaModeCode, "qa-mode-code");
        fw::RegisterFrameworkCheats();
        // Applying a snapshot reloads the game through its first scene, so a scene has to be
        // registered even though this one does nothing.
        engine::SceneManager::RegisterScene("Splash", 0, [](engine::Scene&) {});
        fakes().deviceClock->Set(engine::DateTime(2026, 12, 21, 5, 3, 34));
        engine::GameObject::Create("Http")->AddComponent<fw::HttpRequestCore>();
        manager = engine::GameObject::Create("Cheats")->AddComponent<fw::CheatsManager>();
        Step();
        manager->Init();
    }
    // Steps until every request in flight is answered.
    void Settle() { StepUntil(qa_test::AllAnswered, 1000); }

    engine::test::ScratchDir data;
    peers::QaServicePeer qa;
    CheatsManager* manager = nullptr;
};

TEST_F(QaSessionTest, SnapshotsGoUpAndComeBackDown) {
    fw::QuenframeworkCheats::SubscribeUser("tester");
    // Settle ignores the result of StepUntil; a reply that never comes therefore shows up in the
    // expectations after it, not here.
    Settle();
    EXPECT_EQ(PlayerPrefs::GetInt(CheatsManager::kRegisteredDeviceKey, 0), 1);
    int verified = 0;
    CheatsManager::VerifyMe(
        "123456", [&] { ++verified; }, nullptr);
    Settle();
    EXPECT_EQ(verified, 1);

    // The peer must know the code before the call is made. QA mode is switched on by the reply,
    // which is why it is checked after Settle.
    qa.AddCheat("qa-mode-code", "{}");
    fw::HttpPasswordRequest::CallQuenCheat("qa-mode-code", "");
    Settle();
    ASSERT_TRUE(CheatsManager::IsQaMode());
    // The registered device names itself from now on.
    EXPECT_EQ(qa.server().Requests().back().Query("dui"), fakes().deviceInfo->id);

    // 21 is the value that travels: it is stored in the snapshot, overwritten with 2 after the
    // upload, and must be back once the download is applied.
    fw::SaveManager::SetPersistentVariable(kDays, 21);
    // A copy, so that the comparison of file names at the end does not depend on the store's own
    // entry staying in place while the download adds another.
    const fw::SnapShot taken = *CheatsManager::MakeSnapshot(fw::TypeSH::demand);
    int serverId = -1;
    auto uploaded = CheatsManager::OnUploadSetSuccess.Subscribe([&](int id) { serverId = id; });
    CheatsManager::UploadSnapshot(&taken);
    Settle();
    ASSERT_EQ(qa.snapshots().size(), 1u);
    EXPECT_EQ(serverId, qa.snapshots()[0].id);
    // Has to come before Days is changed to 2: the uploaded document equals a new backup only
    // while the save is untouched.
    EXPECT_EQ(qa.snapshots()[0].Field("json"), fw::SaveManager::MakeBackup());

    fw::SaveManager::SetPersistentVariable(kDays, 2);
    fw::QuenframeworkCheats::DownloadSnapshot(std::to_string(serverId)); // a six-character key? no: refused
    Settle();
    EXPECT_EQ(CheatsManager::SHDB->ExistServerSnapshot(serverId), nullptr);
    // The manager's own call takes the plain service id, so the text refused by the cheat above
    // goes through here.
    CheatsManager::DownloadSnapshot(std::to_string(serverId));
    Settle();
    const fw::SnapShot* down = CheatsManager::SHDB->ExistServerSnapshot(serverId);
    ASSERT_NE(down, nullptr);
    EXPECT_NE(down->file, taken.file); // same time, its own document
    EXPECT_EQ(down->author, fakes().deviceInfo->id);
    fakes().dialogs->Press(1); // "Apply snapshot"
    // The fallback of -1 tells a variable that is gone from one that kept the 2.
    EXPECT_EQ(fw::SaveManager::GetPersistentVariable<int>(kDays, -1), 21);
}

TEST_F(QaSessionTest, ARecordingGoesUpAndPlaysBackDown) {
    std::vector<std::string> played;
    // The hooks take the place of the recorder and the player: one supplies the recorded text, the
    // other notes the text it is told to play. No input is recorded or replayed.
    fw::ReplaySystemCheats::hooks.stopRecording = [] {
        return std::optional<std::string>("Resolution 540 960\nWait 1");
    };
    fw::ReplaySystemCheats::hooks.startReadingFile = [&](const std::string& m) { played.push_back(m); };
    fw::ReplaySystemCheats::StopRecordingAndUpload();
    Settle();
    ASSERT_EQ(qa.macros().size(), 1u);
    fw::ReplaySystemCheats::DownloadAndExecuteMacro(qa.macros()[0].id);
    Settle();
    // The line break must come through both the form upload and the JSON reply.
    EXPECT_EQ(played, std::vector<std::string>{"Resolution 540 960\nWait 1"});
}

} // namespace
