// The cheats manager's client of the QA service against a local peer: the fields of every
// endpoint on the wire in the service's order, and good, malformed and failing replies.
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include "QaFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::PlayerPrefs;
using fw::CheatsManager;
using peers::Reply;

// Order and repeats are kept, so a comparison with an expected list notices a moved, missing or
// doubled field. The snapshot upload, for one, is expected to carry "version" twice.
std::vector<std::string> Names(const std::vector<engine::HttpField>& fields) {
    std::vector<std::string> names;
    for (const auto& f : fields) names.push_back(f.name);
    return names;
}

class QaServiceTest : public qa_test::QaFixture {};

TEST_F(QaServiceTest, EveryEndpointSendsItsFieldsInOrder) {
    const std::string base = "/api/v2/cheats";
    fw::SnapShot snapshot;
    snapshot.name = "Before the party";
    snapshot.description = "chests full";
    // A fixed time lets the date text be checked to the last digit below: 2026-12-21 05:03:34 has
    // to arrive as "2026-12-21 05:03:34.0000000", with seven digits of fraction.
    snapshot.timestamp = engine::DateTime(2026, 12, 21, 5, 3, 34).Ticks();
    struct Case {
        const char* what;
        // A std::function, since the snapshot upload captures the local snapshot by reference
        // while the other calls capture nothing.
        std::function<void()> send;
        const char* method;
        std::string path;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"devices",
         [] { CheatsManager::RegisterQaDevice("tester@studio.example", true); },
         "POST",
         base + "/game/devices",
         {"deviceUniqueIdentifier", "deviceDescription", "OS", "mailAddress", "tokenCM", "bundleName", "resH", "resW",
          "framerate"}},
        {"verify",
         [] { CheatsManager::VerifyMe("123456", nullptr, nullptr); },
         "POST",
         base + "/game/verifyDevice",
         {"deviceUniqueIdentifier", "bundleName", "key"}},
        {"snapshot upload",
         [&] { CheatsManager::UploadSnapshot(&snapshot, "[]"); },
         "POST",
         base + "/game/snapshots",
         {"json", "name", "description", "deviceUniqueIdentifier", "version", "bundleName", "version", "creationTime"}},
        {"snapshot download",
         [] { CheatsManager::DownloadSnapshot("42"); },
         "GET",
         base + "/game/snapshots/42",
         {"bundleName", "version", "dui"}},
        {"macro upload",
         [] {
             // The macro text is sent as it stands; the null callback shows that an upload may be
             // started without anyone waiting for its id.
             CheatsManager::UploadMacro("m", "d", "Resolution 540 960", engine::DateTime(2026, 1, 2, 3, 4, 5), nullptr);
         },
         "POST",
         base + "/game/macros",
         {"macro", "name", "description", "deviceUniqueIdentifier", "bundleName", "version", "creationTime"}},
        {"macro download",
         [] { CheatsManager::DownloadMacro(7, nullptr); },
         "GET",
         base + "/game/macros/7",
         {"bundleName", "version", "deviceUniqueIdentifier"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // AwaitReplies counts the requests the peer has seen. With the request of the previous
        // case still on record the wait would end at once, and requests[0] would be the old one.
        qa.ClearRequests();
        c.send();
        ASSERT_TRUE(AwaitReplies(1));
        auto requests = qa.Requests();
        // Guards the indexing below and also shows that one call makes exactly one request, with
        // no repeat.
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, c.method);
        EXPECT_EQ(requests[0].path, c.path);
        // A GET carries its fields in the query string and a POST in its form body, so the list to
        // compare depends on the method.
        EXPECT_EQ(Names(c.method == std::string("GET") ? requests[0].query : requests[0].form), c.fields);
    }
    // A few values: the device, the key, the document and the date text.
    qa.ClearRequests();
    CheatsManager::RegisterQaDevice("tester@studio.example", true);
    ASSERT_TRUE(AwaitReplies(1));
    auto device = qa.Requests()[0];
    // The device fields are compared with the fake device of the headless fixture, so these values
    // hold on whatever machine runs the test.
    EXPECT_EQ(device.Form("deviceUniqueIdentifier"), fakes().deviceInfo->id);
    EXPECT_EQ(device.Form("deviceDescription"), "Test Model (test-device)");
    EXPECT_EQ(device.Form("mailAddress"), "tester@studio.example");
    EXPECT_EQ(device.Form("resH"), "960");
    EXPECT_EQ(device.Form("framerate"), "60");
    qa.ClearRequests();
    // The document has quotes, brackets and braces in it, which must survive the form encoding
    // unchanged.
    CheatsManager::UploadSnapshot(&snapshot, "[{\"value\":\"1\"}]");
    ASSERT_TRUE(AwaitReplies(1));
    auto upload = qa.Requests()[0];
    EXPECT_EQ(upload.Form("json"), "[{\"value\":\"1\"}]");
    EXPECT_EQ(upload.Form("creationTime"), "2026-12-21 05:03:34.0000000");
    EXPECT_EQ(upload.Form("version"), engine::Application::version());
}

TEST_F(QaServiceTest, NothingIsSentForBadIdsOrSnapshotsAlreadyOnTheService) {
    // The service id goes into the request path, as in /game/snapshots/42, so a text that is not a
    // number is turned away before a request is made.
    CheatsManager::DownloadSnapshot("abc");
    CheatsManager::DownloadSnapshot("");
    fw::SnapShot onService;
    // An idServer that is set marks a snapshot the service already has. The snapshots uploaded by
    // the other tests leave it at its default and do go out.
    onService.idServer = 5;
    CheatsManager::UploadSnapshot(&onService);
    CheatsManager::UploadSnapshot(nullptr);
    // There is no reply to wait for when nothing should be sent, so some frames are run to let a
    // wrongly queued request reach the peer before the check.
    StepSeconds(0.2);
    EXPECT_TRUE(qa.Requests().empty());
}

TEST_F(QaServiceTest, SubscriptionRepliesRegisterTheDeviceOnlyOnSuccess) {
    struct Case {
        const char* body;
        bool registered;
        const char* toast; // empty: none
    };
    // Success 1 alone registers the device. 0 and -1 both end in "Not subscribed" with the
    // service's message in brackets, while a cut-off or empty body leaves neither a registration
    // nor a toast.
    const Case cases[] = {
        {R"({"success":1,"message":"Subscribed"})", true, "Subscribed"},
        {R"({"success":0,"message":"unknown mail"})", false, "Not subscribed (unknown mail)"},
        {R"({"success":-1,"message":"down"})", false, "Not subscribed (down)"},
        {R"({"success":1,"message":)", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // The preference outlives a case: the first one sets it to 1, and without this the refused
        // cases after it would look registered.
        PlayerPrefs::DeleteKey(CheatsManager::kRegisteredDeviceKey);
        fakes().dialogs->toasts.clear();
        qa.ClearRequests();
        qa.On("POST", "/api/v2/cheats/game/devices", Reply{200, c.body});
        CheatsManager::RegisterQaDevice("a@b.example", true);
        ASSERT_TRUE(AwaitReplies(1));
        // The default of 0 makes a missing key count as not registered, so a refusal need not
        // write anything.
        EXPECT_EQ(PlayerPrefs::GetInt(CheatsManager::kRegisteredDeviceKey, 0) == 1, c.registered);
        // Looks at the first character of the text: for "" that is the terminating zero, which
        // means no toast is expected.
        if (*c.toast) {
            ASSERT_EQ(fakes().dialogs->toasts.size(), 1u);
            EXPECT_EQ(fakes().dialogs->toasts[0].text, c.toast);
        } else {
            EXPECT_TRUE(fakes().dialogs->toasts.empty());
        }
    }
}

TEST_F(QaServiceTest, VerificationCallsBackBySuccess) {
    struct Case {
        Reply reply;
        int successes, errors;
    };
    // The success callback needs exactly 1; 0, 2, an empty body and a dropped connection go to the
    // error callback. A body that is not JSON, here "<html>", calls neither of the two.
    const Case cases[] = {
        {Reply{200, R"({"success":1})"}, 1, 0}, {Reply{200, R"({"success":0,"message":"no"})"}, 0, 1},
        {Reply{200, R"({"success":2})"}, 0, 1}, {Reply{200, ""}, 0, 1},
        {Reply{200, "<html>"}, 0, 0},           {Reply{.closeWithoutReply = true}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.body);
        qa.ClearRequests();
        qa.On("POST", "/api/v2/cheats/game/verifyDevice", c.reply);
        // New counters for each case; the callbacks hold references to them, so the reply has to
        // be in before the end of the loop body.
        int ok = 0, bad = 0;
        CheatsManager::VerifyMe(
            "123456", [&] { ++ok; }, [&] { ++bad; });
        ASSERT_TRUE(AwaitReplies(1));
        EXPECT_EQ(ok, c.successes);
        EXPECT_EQ(bad, c.errors);
    }
}

TEST_F(QaServiceTest, SnapshotUploadRepliesTellUploadsFromUpdates) {
    int uploaded = -1, uploadFailed = 0, updated = 0, updateFailed = 0;
    auto a = CheatsManager::OnUploadSetSuccess.Subscribe([&](int id) { uploaded = id; });
    auto b = CheatsManager::OnUploadSetFail.Subscribe([&] { ++uploadFailed; });
    auto c = CheatsManager::OnUpdateSetSuccess.Subscribe([&] { ++updated; });
    auto d = CheatsManager::OnUpdateSetFail.Subscribe([&] { ++updateFailed; });
    fw::SnapShot snapshot;
    // The message and the id decide the event. Success 1 with insertId 31 is an upload, success 1
    // with "Update done" an update, and success 0 with "Update refused" a failed update. The
    // remaining three, a bare 0, a -1 and the text that is not JSON, are failed uploads.
    for (const char* body :
         {R"({"success":1,"insertId":31})", R"({"success":0})", R"({"success":1,"message":"Update done"})",
          R"({"success":0,"message":"Update refused"})", R"({"success":-1})", "not json"}) {
        qa.ClearRequests();
        qa.On("POST", "/api/v2/cheats/game/snapshots", Reply{200, body});
        // The same snapshot goes up six times. That works as long as a successful upload leaves
        // its idServer unset; otherwise the next call would send nothing and the wait would fail.
        CheatsManager::UploadSnapshot(&snapshot, "[]");
        ASSERT_TRUE(AwaitReplies(1));
    }
    EXPECT_EQ(uploaded, 31);
    EXPECT_EQ(uploadFailed, 3); // a reply that does not read is a failed upload too
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(updateFailed, 1);
}

TEST_F(QaServiceTest, MacrosSucceedOnlyWithSuccessOne) {
    std::vector<int> uploaded;
    // The second reply has a usable insertId but success 2, and the third is cut off. Neither may
    // reach the callback, so 9 must not turn up in the list.
    for (const char* body : {R"({"success":1,"insertId":8})", R"({"success":2,"insertId":9})", "{"}) {
        qa.ClearRequests();
        qa.On("POST", "/api/v2/cheats/game/macros", Reply{200, body});
        CheatsManager::UploadMacro("m", "", "x", engine::DateTime(2026, 1, 1), [&](int id) { uploaded.push_back(id); });
        ASSERT_TRUE(AwaitReplies(1));
    }
    // With braces this is a list holding the single value 8, not eight zeros.
    EXPECT_EQ(uploaded, std::vector<int>{8});

    std::vector<std::string> macros;
    // In a macro reply "message" is an object with the macro in it, not a text as in the other
    // replies. The second body has such an object too, but success 0 keeps it from the callback.
    for (const char* body : {R"({"success":1,"message":{"idMacro":7,"name":"walk","macro":"Resolution 540 960"}})",
                             R"({"success":0,"message":{"idMacro":7}})"}) {
        qa.ClearRequests();
        qa.On("GET", "/api/v2/cheats/game/macros/7", Reply{200, body});
        CheatsManager::DownloadMacro(7,
                                     [&](const CheatsManager::Macro& m) { macros.push_back(m.name + ":" + m.macro); });
        ASSERT_TRUE(AwaitReplies(1));
    }
    EXPECT_EQ(macros, std::vector<std::string>{"walk:Resolution 540 960"});
}

} // namespace
