// The framework's and the replay system's cheats: key and address checks before anything is
// sent, the privacy dialogs, and the replay cheats reporting their missing feature until hooked.
#include "engine/prefs/PlayerPrefs.h"

#include "framework/CheatsSystem/QuenframeworkCheats.h"
#include "framework/Core/CCPA.h"
#include "framework/ReplayInputsSystem/ReplaySystemCheats.h"

#include "QaFixture.h"

#include <gtest/gtest.h>

namespace {

using fw::QuenframeworkCheats;
using fw::ReplaySystemCheats;
using peers::Reply;

// Adds nothing to its base; the fake QA service, the fake dialogs and the waiting helpers come
// from there.
class FrameworkCheatsTest : public qa_test::QaFixture {};

TEST_F(FrameworkCheatsTest, KeysAreSixCharactersThatReadAsAnInteger) {
    struct Case {
        const char* key;
        bool valid;
    };
    // Length and content are both checked. A minus sign counts as one of the six characters, so
    // "-12345" passes, and a leading zero is fine. " 12345" also has six characters but is refused
    // for its space.
    const Case cases[] = {{"123456", true},  {"012345", true},   {"-12345", true},  {"12345", false},
                          {"12345a", false}, {"1234567", false}, {" 12345", false}, {"", false}};
    for (const Case& c : cases) EXPECT_EQ(QuenframeworkCheats::IsValidKey(c.key), c.valid) << c.key;

    QuenframeworkCheats::VerifyUser("12345");
    QuenframeworkCheats::DownloadSnapshot("1234x6");
    ASSERT_EQ(fakes().dialogs->toasts.size(), 2u);
    EXPECT_EQ(fakes().dialogs->toasts[0].text, "VerifyUser - Invalid key: 12345");
    EXPECT_EQ(fakes().dialogs->toasts[1].text, "DownloadSnapshot - Invalid key: 1234x6");
    // Waits a moment before looking, so that a request sent by mistake would have time to arrive.
    // An empty list then shows that the key check comes before any sending.
    StepSeconds(0.2);
    EXPECT_TRUE(qa.Requests().empty());

    QuenframeworkCheats::VerifyUser("123456");
    ASSERT_TRUE(AwaitReplies(1));
    EXPECT_EQ(qa.Requests()[0].Form("key"), "123456");
}

TEST_F(FrameworkCheatsTest, SubscriptionCompletesBareNamesAndRefusesBadAddresses) {
    EXPECT_EQ(QuenframeworkCheats::SubscriptionAddress("TESTER"), "tester@studio.example");
    EXPECT_EQ(QuenframeworkCheats::SubscriptionAddress("Ann@Mail.Example"), "ann@mail.example");
    // The name is completed with the domain before it is checked, which is why the refusal shows
    // the full address and not just what was typed.
    QuenframeworkCheats::SubscribeUser("a..b");
    ASSERT_EQ(fakes().dialogs->toasts.size(), 1u);
    EXPECT_EQ(fakes().dialogs->toasts[0].text, "Not subscribed (Invalid email address: a..b@studio.example)");
    QuenframeworkCheats::SubscribeUser("QA.Tester");
    ASSERT_TRUE(AwaitReplies(1));
    // Being the first request recorded, it also shows that the refused address was never sent. The
    // typed capitals arrive in lower case.
    EXPECT_EQ(qa.Requests()[0].Form("mailAddress"), "qa.tester@studio.example");
}

TEST_F(FrameworkCheatsTest, PrivacyDialogsSetTheOptOutsAndCloseTheApp) {
    QuenframeworkCheats::OpenGDPRPopup();
    ASSERT_EQ(fakes().dialogs->dialogs.size(), 1u);
    EXPECT_EQ(fakes().dialogs->dialogs[0].title, "Are you a resident of the EU/UK?");
    // Buttons are pressed by index. Opting out stores the choice and opens a second dialog
    // announcing that the app closes, while index 1 in the California dialog goes back and leaves
    // that opt-out unset.
    fakes().dialogs->Press(0); // Opt Out
    EXPECT_TRUE(fw::CCPA::isGDPR());
    ASSERT_EQ(fakes().dialogs->dialogs.size(), 2u);
    EXPECT_EQ(fakes().dialogs->dialogs[1].message, "Closing App");

    QuenframeworkCheats::OpenCCPAPopup();
    EXPECT_EQ(fakes().dialogs->dialogs.back().title, "Are you a resident of California?");
    fakes().dialogs->Press(1); // Return to Settings
    EXPECT_FALSE(fw::CCPA::isCCPA());
}

// The cheats reach the replay system only through hooks. While these are empty, each of the four
// calls shows the same notice, hence exactly four toasts.
TEST_F(FrameworkCheatsTest, ReplayCheatsSayWhenTheReplaySystemIsNotRunning) {
    ReplaySystemCheats::ExecuteMacro("Resolution 540 960");
    ReplaySystemCheats::StartRecordingInputs();
    ReplaySystemCheats::StopRecordingAndUpload();
    ReplaySystemCheats::CancelRecording();
    ASSERT_EQ(fakes().dialogs->toasts.size(), 4u);
    for (const auto& t : fakes().dialogs->toasts) EXPECT_EQ(t.text, fw::ReplaySystemCheats::kNotRunning);

    // Hooked: the macro played, and a stopped recording uploaded.
    std::vector<std::string> played;
    ReplaySystemCheats::hooks.startReadingFile = [&](const std::string& m) { played.push_back(m); };
    // Stands in for the recorder and returns the finished macro as text. The upload must carry it
    // unchanged, line break included, and the toast shows the insertId from the reply.
    ReplaySystemCheats::hooks.stopRecording = [] {
        return std::optional<std::string>("Resolution 540 960\nDown 0 1 1");
    };
    qa.On("POST", "/api/v2/cheats/game/macros", Reply{200, R"({"success":1,"insertId":12})"});
    ReplaySystemCheats::StopRecordingAndUpload();
    ASSERT_TRUE(AwaitReplies(1));
    EXPECT_EQ(qa.Requests()[0].Form("macro"), "Resolution 540 960\nDown 0 1 1");
    EXPECT_EQ(fakes().dialogs->toasts.back().text, "Macro uploaded: 12");

    // Empties the request list, so the upload above doesn't mix with the download that follows.
    qa.ClearRequests();
    qa.On("GET", "/api/v2/cheats/game/macros/5",
          Reply{200, R"({"success":1,"message":{"idMacro":5,"macro":"Loop 2"}})"});
    // Fetches the macro by its number and hands the text from the reply, "Loop 2", to the
    // startReadingFile hook, which records it as played.
    ReplaySystemCheats::DownloadAndExecuteMacro(5);
    ASSERT_TRUE(AwaitReplies(1));
    EXPECT_EQ(played, std::vector<std::string>{"Loop 2"});
    EXPECT_EQ(fakes().dialogs->toasts.back().text, "The Macro 5 is Playing...");
}

} // namespace
